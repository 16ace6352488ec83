#pragma once
// A button caption's mnemonic: the character after "&" ("E&xit program": x), which
// Alt and that letter press. "&&" is an ampersand shown as it is.
#include <optional>
#include <string>
#include <string_view>

namespace teeward::dialogs {

// The mnemonic in upper case (letters), or none.
std::optional<char32_t> mnemonic_of(std::string_view caption);
// The same letter, in the form mnemonic_of gives.
char32_t mnemonic_key(char32_t typed);

// A caption as the scripted service compares it with a clicked one: without its "&".
std::string without_ampersands(std::string_view caption);

}  // namespace teeward::dialogs
