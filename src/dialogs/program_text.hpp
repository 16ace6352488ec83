#pragma once
// The program's texts are bytes. Every dialog service reads them the same way: a
// well-formed UTF-8 sequence (no overlong form, no surrogate, nothing above
// U+10FFFF) is its character, any other byte the character of the same code (the
// single-byte names of older data files).
#include <cstddef>
#include <string>
#include <string_view>

namespace teeward::dialogs {

// The character at text[at]; at moves past it.
char32_t next_character(std::string_view text, std::size_t& at);
// Appends the character at text[at] in UTF-8; at moves past it.
void append_as_utf8(std::string& out, std::string_view text, std::size_t& at);
std::string to_utf8(std::string_view text);

}  // namespace teeward::dialogs
