#pragma once
// The program's texts, like its data files, hold one byte per character, read as
// Latin-1: the byte b is the character U+00b. The terminal (wide characters) and
// the desktop (UTF-8) show them so. What is typed comes back through the dialog
// model's edit fields (dialogs/edit_text.hpp), which keep the bytes of a text left
// as it was and name a typed character that has no byte.
#include <string>
#include <string_view>

namespace teeward::text {

std::wstring latin1_to_wide(std::string_view bytes);
std::string latin1_to_utf8(std::string_view bytes);

}  // namespace teeward::text
