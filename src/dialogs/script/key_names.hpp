#pragma once
// The keys a script's `key` action names: Enter, Esc, Tab, Shift+Tab, Space, Up,
// Down, Left, Right, Home, End, PageUp, PageDown, Backspace, Delete, Ctrl+C;
// Shift+ before Left, Right, Home or End; Alt+ before a character for a mnemonic;
// any other single character (UTF-8) types itself.
#include <optional>
#include <string_view>
#include <vector>

#include "dialogs/user_input.hpp"

namespace teeward::dialogs {

std::optional<Key> key_named(std::string_view name);

// The names of one `key` action, separated by blanks; none when a name is unknown
// (or there is no name), with that name in unknown.
std::optional<std::vector<Key>> keys_named(std::string_view names, std::string& unknown);

}  // namespace teeward::dialogs
