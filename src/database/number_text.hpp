#pragma once
// How every number becomes text, in files, prompts and messages.
#include <string>

namespace teeward::database {

// A sign position (blank, or "-"), then at most 7 significant digits, no trailing
// zeros, no zero before the point of a value below 1: 30 -> " 30", 0.8 -> " .8",
// -2 -> "-2", 0 -> " 0". Pass a float's value exactly as held (its double widening).
// Values that round to 10,000,000 or more, and non-zero ones below 0.0000001, take
// the classic exponent form: " 1E+07", "-1.5E-08". Exact ties of the eighth digit
// go to the even neighbour.
std::string number_text(double value);
// number_text appended to text, for writers of many numbers.
void append_number_text(std::string& text, double value);

// The most characters a number text takes: a sign, "." and six zeros, seven digits.
inline constexpr int number_text_room = 15;
// number_text written at out, which has room for number_text_room characters; the
// end of what was written. The int form is the same text, without the double.
char* put_number_text(char* out, double value);
char* put_number_text(char* out, int value);
// number_text without its leading blank: "30", ".8", "-2".
std::string trimmed_number_text(double value);
// number_text with one trailing blank: " 30 ", "-2 ".
std::string file_number_text(double value);

}  // namespace teeward::database
