#pragma once
// The one reading of a date text as a day of the calendar. Dates are kept, shown
// and compared as texts; where a day of the calendar is needed (a typed date's
// check, the start of a season, the order of play and the 365 days of the
// world-rules index) the text is read here: month/day/year, digits only, a month
// and a day of one or two digits and a year of two or four.
#include <optional>
#include <string_view>

namespace teeward::database {

// A date as written, before any check of its values.
struct WrittenDate {
    int month = 0;
    int day = 0;
    int year = 0;              // as written: 96 or 1996
    bool two_digit_year = false;
};

// The three numbers of "M/D/Y" (M and D of one or two digits, Y of two or four),
// or nothing when the text is not of that form; the values are not checked.
std::optional<WrittenDate> read_written_date(std::string_view text);

// The year ending in these two digits nearest `year` (from year - 50 to year + 49).
int nearest_year(int two_digits, int year);

// The year of the system date text MM-DD-YYYY (its last four characters), 2000
// when they are not four digits: the year a two-digit year is read near.
int year_of_system_date(std::string_view system_date);

bool is_leap_year(int year);  // the Gregorian rule
int days_in_month(int month, int year);

// A day of the calendar.
struct CalendarDate {
    int year = 0;
    int month = 0;
    int day = 0;

    // year x 10000 + month x 100 + day: ordered as the days are.
    long ordinal() const { return year * 10000L + month * 100L + day; }
    // Days since 1 January 1970 (negative before): the difference of two is the
    // number of days between them.
    long day_number() const;
};

// The day a text names: a month of 1 to 12 and a day of that month, a two-digit
// year being the year ending in those digits nearest near_year.
std::optional<CalendarDate> calendar_date(std::string_view text, int near_year);

}  // namespace teeward::database
