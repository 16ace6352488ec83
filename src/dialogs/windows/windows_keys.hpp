#pragma once
// What a key message of Windows is to the dialog model, which decides what it does
// (dialogs/README.md). Controls never act on keys themselves.
#include <windows.h>

#include <optional>

#include "dialogs/user_input.hpp"

namespace teeward::dialogs::windows {

// The model's key for a key press (WM_KEYDOWN, WM_SYSKEYDOWN); nothing for a key
// that only types (its WM_CHAR follows) or that the program has no use for.
std::optional<Key> pressed_key(WPARAM virtual_key, bool shift);
// The model's key for a typed character (WM_CHAR, WM_SYSCHAR with Alt): nothing for
// a control character, which its key press has already given.
std::optional<Key> typed_key(char32_t c, bool alt);

}  // namespace teeward::dialogs::windows
