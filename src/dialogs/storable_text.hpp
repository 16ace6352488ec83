#pragma once
// What a typed text may hold. The data files keep one value a line and one byte a
// character, so a control character (below 32, and 127) cannot be stored: read
// back, a carriage return splits the line, tabs and line feeds are dropped and a
// Ctrl-Z (26) ends the file. A character without a byte in Latin-1 cannot be
// stored at all (text/latin1.hpp).
#include <optional>
#include <string>
#include <string_view>

namespace teeward::dialogs {

// The first control character of the text, or none.
std::optional<char32_t> first_control_character(std::string_view text);

// "The character with code N cannot be stored. Type the answer again."
std::string unstorable_character_message(char32_t code);

}  // namespace teeward::dialogs
