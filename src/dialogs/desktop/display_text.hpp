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
// An edit field's characters (dialogs/edit_text.hpp) in UTF-8, and where its
// character `index` starts there.
std::string field_utf8(const std::u32string& characters);
int field_offset(const std::u32string& characters, int index);
// The character a byte offset of such UTF-8 falls in.
int field_index(std::string_view utf8, int offset);

}  // namespace teeward::dialogs::desktop
