#pragma once
// The program's texts as the desktop shows them: one byte a character, read as
// Latin-1 and given to the toolkit in UTF-8 (dialogs/latin1.hpp). Line breaks are
// CR (13).
#include <string>
#include <string_view>

namespace teeward::dialogs::desktop {

// A static text or message: CR and CR LF break the line, and "@" is doubled so
// that the toolkit draws it instead of reading a symbol name.
std::string label_text(std::string_view text);
// A button caption: like a label, but in one line; "&" stays the mnemonic mark.
std::string caption_text(std::string_view text);
// A window title: one line, nothing escaped.
std::string title_text(std::string_view text);
// Where the program's byte offset lands in latin1_to_utf8(text).
int utf8_offset(std::string_view text, int offset);

}  // namespace teeward::dialogs::desktop
