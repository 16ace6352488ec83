/*
 * Turns date texts into calendar days and calendar days into day counts. A text is first split
 * into its three numbers, then a two-digit year is widened near a given year, and only then are
 * month and day checked. The functions hold no state, and text that fails a step gives nothing
 * instead of an error.
 */
#include "database/calendar_date.hpp"

#include <cstddef>

namespace teeward::database {

namespace {

// The digits at the front of text, taken off it, with how many there were;
// nothing when there are none or more than max_digits.
std::optional<int> take_number(std::string_view& text, std::size_t max_digits, std::size_t& digits) {
    // Counts the whole run of digits before judging it, so 123 with a limit of 2 is refused and
    // not read as 12. A refusal leaves text as it was.
    std::size_t n = 0;
    while (n < text.size() && text[n] >= '0' && text[n] <= '9') ++n;
    if (n == 0 || n > max_digits) return std::nullopt;
    int value = 0;
    for (std::size_t i = 0; i < n; ++i) value = value * 10 + (text[i] - '0');
    text.remove_prefix(n);
    digits = n;
    return value;
}

bool take_slash(std::string_view& text) {
    if (!text.starts_with('/')) return false;
    text.remove_prefix(1);
    return true;
}

}  // namespace

std::optional<WrittenDate> read_written_date(std::string_view text) {
    std::size_t digits = 0;
    const auto month = take_number(text, 2, digits);
    if (!month || !take_slash(text)) return std::nullopt;
    const auto day = take_number(text, 2, digits);
    if (!day || !take_slash(text)) return std::nullopt;
    const auto year = take_number(text, 4, digits);
    // digits now tells the length of the year, the last number taken: 96 and 1996 pass, 996 does
    // not.
    if (!year || !text.empty() || (digits != 2 && digits != 4)) return std::nullopt;
    return WrittenDate{*month, *day, *year, digits == 2};
}

int nearest_year(int two_digits, int year) {
    // Starts in the century of year and moves by one century at most. For 96 near 2024, 2096 is
    // above 2073 and becomes 1996; for 5 near 1996, 1905 is below 1946 and becomes 2005.
    int widened = year - year % 100 + two_digits;
    if (widened < year - 50) widened += 100;
    if (widened > year + 49) widened -= 100;
    return widened;
}

int year_of_system_date(std::string_view system_date) {
    if (system_date.size() < 4) return 2000;
    int year = 0;
    for (const char c : system_date.substr(system_date.size() - 4)) {
        if (c < '0' || c > '9') return 2000;
        year = year * 10 + (c - '0');
    }
    return year;
}

bool is_leap_year(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int days_in_month(int month, int year) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && is_leap_year(year)) return 29;
    // The month must be 1 to 12, as it indexes the table unchecked; calendar_date tests it before
    // calling.
    return days[month - 1];
}

long CalendarDate::day_number() const {
    // Counted in years that begin on 1 March, so that the leap day ends a year.
    const long y = year - (month <= 2 ? 1 : 0);
    // Rounds down for negative years too, which keeps year_of_era within 0 to 399.
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long year_of_era = y - era * 400;
    // Days since 1 March, from 0: 1 February gives (153 x 11 + 2) / 5 = 337.
    const long day_of_year = (153L * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
    // An era of 400 years has 146097 days; the last number makes 1 January 1970 day 0.
    return era * 146097 + day_of_era - 719468;
}

std::optional<CalendarDate> calendar_date(std::string_view text, int near_year) {
    const auto written = read_written_date(text);
    if (!written) return std::nullopt;
    // The year is settled first because the length of February depends on it.
    const int year = written->two_digit_year ? nearest_year(written->year, near_year) : written->year;
    if (written->month < 1 || written->month > 12 || written->day < 1 ||
        written->day > days_in_month(written->month, year))
        return std::nullopt;
    return CalendarDate{year, written->month, written->day};
}

}  // namespace teeward::database
