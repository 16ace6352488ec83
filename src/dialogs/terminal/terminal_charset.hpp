#pragma once
// What the terminal can be given. Under a locale whose character set is not UTF-8
// the toolkit writes a character it has no drawing of as the low byte of its code;
// on a terminal that reads UTF-8 such a byte starts a broken sequence that takes
// the cells after it, and the window's frame falls apart. A character neither the
// toolkit nor the locale's character set can give the terminal is shown as "?".
#include <optional>
#include <string>

namespace teeward::dialogs::terminal {

// The rule: c itself when the terminal takes UTF-8, when the toolkit draws c its
// own way (toolkit_code differs from c: line drawing, a substitute), when c is
// printable ASCII, or when the locale's single byte for c is the byte the toolkit
// writes; otherwise "?".
wchar_t shown_as(wchar_t c, bool utf8, wchar_t toolkit_code, std::optional<unsigned char> locale_byte);

// The rule for the terminal as the toolkit drives it now.
wchar_t encodable(wchar_t c);
std::wstring encodable(std::wstring text);

}  // namespace teeward::dialogs::terminal
