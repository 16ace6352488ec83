#pragma once
// Dates are texts: MM/DD/YY as typed, normalised. A typed date must be a calendar
// date, but dates are kept, shown and compared as texts; where a day of the
// calendar is needed, calendar_date.hpp reads the text as one.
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
// A calendar date written month/day/year, as the normalisation pads it: a month of
// 1 to 12 and a day of that month, each of one or two digits, and a year of two or
// four digits (a two-digit year is a leap year when it divides by 4).
bool is_calendar_date(std::string_view answer);
// The message refusing an answer at a date question, or "" (also for an empty
// answer, which each question treats as it always has). A game date is read back
// from the score file as an item text: one that begins with a blank or a double
// quote, or holds a comma, would not come back as typed. Any other answer that is
// not a calendar date is refused with the forms accepted. Dates read from the
// files are never checked.
std::string date_refusal(std::string_view answer);
// The same for the score entry, whose answer has at least 8 characters: its
// message names only the forms that long.
std::string score_entry_date_refusal(std::string_view answer);

}  // namespace teeward::database
