#pragma once
// The program's texts as the desktop shows them. The program's texts are bytes:
// valid UTF-8 is shown as such, any other byte as the character of the same code
// (the single-byte texts of older data files). Line breaks are CR (13).
#include <string>
#include <string_view>

#include "dialogs/program_text.hpp"  // to_utf8

namespace teeward::dialogs::desktop {

// A static text or message: CR and CR LF break the line, and "@" is doubled so
// that the toolkit draws it instead of reading a symbol name.
std::string label_text(std::string_view text);
// A button caption: like a label, but in one line; "&" stays the mnemonic mark.
std::string caption_text(std::string_view text);
// A window title: one line, nothing escaped.
std::string title_text(std::string_view text);
// Where the program's byte offset lands in to_utf8(text).
int utf8_offset(std::string_view text, int offset);

}  // namespace teeward::dialogs::desktop
