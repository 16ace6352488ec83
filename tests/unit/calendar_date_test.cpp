// The one reading of a date text as a day of the calendar.
#include "database/calendar_date.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace teeward::database {
namespace {

TEST(CalendarDate, ReadsDaysOfTheCalendarOnly) {
    struct Case {
        const char* text;
        int near_year;
        long ordinal;  // 0: no day
    };
    // Years have two or four digits; other lengths, signs, dashes and a trailing blank give no
    // day. An ordinal is the digits of year, month and day, so 12/21/96 is 19961221. Near 1949 the
    // year 00 is 1900, 49 years off, and not 2000, 51 years off.
    const std::vector<Case> cases = {
        {"12/21/96", 2026, 19961221}, {"1/5/26", 2026, 20260105},    {"02/29/2024", 2026, 20240229},
        {"02/29/00", 2026, 20000229}, {"02/29/00", 1949, 0},         // 1900 was no leap year
        {"02/29/2023", 2026, 0},      {"02/30/96", 2026, 0},         {"04/31/96", 2026, 0},
        {"13/01/96", 2026, 0},        {"00/01/96", 2026, 0},         {"01/00/96", 2026, 0},
        {"12/21/996", 2026, 0},       {"-1/21/96", 2026, 0},         {"12/21/-996", 2026, 0},
        {"12-21-96", 2026, 0},        {"12/21/96 ", 2026, 0},        {"", 2026, 0},
    };
    for (const Case& c : cases) {
        const auto date = calendar_date(c.text, c.near_year);
        EXPECT_EQ(date ? date->ordinal() : 0, c.ordinal) << c.text;
    }
}

TEST(CalendarDate, DayNumbersCountTheDaysBetween) {
    const auto day = [](int y, int m, int d) { return CalendarDate{y, m, d}.day_number(); };
    EXPECT_EQ(day(1970, 1, 1), 0);
    EXPECT_EQ(day(2000, 3, 1) - day(2000, 2, 28), 2);  // 2000 was a leap year
    EXPECT_EQ(day(1900, 3, 1) - day(1900, 2, 28), 1);  // 1900 was not
    EXPECT_EQ(day(2025, 1, 1) - day(2024, 1, 1), 366);
    EXPECT_EQ(day(1969, 12, 31), -1);
    // 26 years of 365 days and 6 leap days make 9496; December 21 is 355 days after January 1 in a
    // leap year.
    EXPECT_EQ(day(1996, 12, 21), 9851);
}

TEST(CalendarDate, TwoDigitYearsAreTheNearest) {
    EXPECT_EQ(nearest_year(96, 2026), 1996);
    // 2075 is 49 years from 2026 and 1975 is 51. For 76 both are 50 away, and the earlier year
    // wins.
    EXPECT_EQ(nearest_year(75, 2026), 2075);
    EXPECT_EQ(nearest_year(76, 2026), 1976);
    EXPECT_EQ(nearest_year(0, 1999), 2000);
}

TEST(CalendarDate, TheYearOfTheSystemDate) {
    EXPECT_EQ(year_of_system_date("07-04-2026"), 2026);
    EXPECT_EQ(year_of_system_date("12-31-1999"), 1999);
    // Text without a four-digit year falls back to 2000.
    EXPECT_EQ(year_of_system_date("07-04-26"), 2000);  // not four digits
    EXPECT_EQ(year_of_system_date(""), 2000);
}

}  // namespace
}  // namespace teeward::database
