#pragma once
// Dates are texts, never calendar values: MM/DD/YY as typed, normalised.
#include <string>
#include <string_view>

namespace teeward::database {

// Today's date MM/DD/YY from the system date text MM-DD-YYYY.
std::string today_from_system_date(std::string_view system_date);
// A one-digit month or day padded with "0": 1/5/96 -> 01/05/96.
std::string normalise_date(std::string_view typed);
// The checks of the three places a date is typed (lengths after trailing blanks
// were removed by the input box).
bool adding_date_accepted(std::string_view answer);      // >= 6 chars and a "/"
bool score_entry_date_accepted(std::string_view answer); // >= 8 chars
bool correction_date_accepted(std::string_view answer);  // >= 1 char
// A game date is read back from the score file as an item text: one that begins
// with a blank or a double quote, or holds a comma, would not come back as typed.
// The message refusing such an answer at every date question, or "".
std::string date_refusal(std::string_view answer);

}  // namespace teeward::database
