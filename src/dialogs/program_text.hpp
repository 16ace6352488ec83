#pragma once
// Bytes that may be UTF-8, read as characters: a well-formed UTF-8 sequence (no
// overlong form, no surrogate, nothing above U+10FFFF) is its character, any other
// byte the character of the same code. The scripted service writes the program's
// texts into its transcript this way; the desktop reads its toolkit's UTF-8 so.
#include <cstddef>
#include <string>
#include <string_view>

namespace teeward::dialogs {

// The character at text[at]; at moves past it.
char32_t next_character(std::string_view text, std::size_t& at);
std::string to_utf8(std::string_view text);

}  // namespace teeward::dialogs
