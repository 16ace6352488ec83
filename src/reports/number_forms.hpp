#pragma once
// The number forms of the player report, besides number text.
#include <string>

namespace teeward::reports {

// Rounded to tenths, right-aligned in 5 characters: 71.2 -> " 71.2", 113 -> "113.0".
// Wider when the value needs more room.
std::string five_character_form(double value);
// Rounded to tenths, the sign directly before the first digit, right-aligned in 6
// characters: 12.3 -> " +12.3", 0 -> "  +0.0", -1.5 -> "  -1.5".
std::string signed_six_character_form(double value);
// The signed six-character form without the blanks before it: "+12.3", "-1.5".
std::string unaligned_signed_form(double value);
// Number text and one blank: 85 -> " 85 ".
std::string printed_number(double value);

// The most characters of a five-character or signed six-character form: a sign, 17
// digits, the point and the tenths (a greater value takes its trimmed number text,
// which is shorter).
inline constexpr int form_room = 20;
// The two forms written at out, which has room for form_room characters; the end of
// what was written.
char* put_five_character_form(char* out, double value);
char* put_signed_six_character_form(char* out, double value);
// The printed number of a whole number, written the same way.
char* put_printed_number(char* out, int value);

}  // namespace teeward::reports
