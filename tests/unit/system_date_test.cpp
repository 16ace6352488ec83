/*
 * Checks that system_date returns the local clock date as MM-DD-YYYY, unless TEEWARD_DATE holds a
 * value of exactly that form, which then comes back unchanged. Each test sets or clears the
 * variable through a ScopedEnv before it asks for the date.
 */
#include "platform/system_date.hpp"

#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <regex>

#include "support/scoped_env.hpp"

namespace {

using teeward::testing::ScopedEnv;

std::string clock_date() {
    std::time_t now = std::time(nullptr);
    const std::tm local = *std::localtime(&now);  // one thread: the shared result is safe
    char text[16];
    std::strftime(text, sizeof text, "%m-%d-%Y", &local);
    return text;
}

// The clock's date, allowing for midnight passing during the call.
void expect_clock_date(const std::function<std::string()>& read) {
    // The call sits between two clock readings, so its result must equal one of them even when the
    // day changes on the way.
    std::string before = clock_date();
    std::string date = read();
    std::string after = clock_date();
    EXPECT_TRUE(date == before || date == after) << date;
    EXPECT_TRUE(std::regex_match(date, std::regex("[0-9]{2}-[0-9]{2}-[0-9]{4}"))) << date;
}

TEST(SystemDate, ComesFromTheClockAsMonthDayYear) {
    ScopedEnv unset("TEEWARD_DATE", std::nullopt);
    expect_clock_date(teeward::platform::system_date);
}

TEST(SystemDate, TeewardDateFixesTheDay) {
    ScopedEnv fixed("TEEWARD_DATE", "12-21-1996");
    EXPECT_EQ(teeward::platform::system_date(), "12-21-1996");
}

TEST(SystemDate, AValueNotOfTheFormIsIgnored) {
    // The value ending in a blank and the one with a six-digit year begin with a valid date, so
    // matching only the start of the value would wrongly take them.
    for (const char* wrong : {"", "12/21/1996", "12-21-96", "1-2-1996", "12-21-1996 ", "ab-cd-efgh", "12-21-19x6",
                              "12-21-199612"}) {
        ScopedEnv fixed("TEEWARD_DATE", wrong);
        expect_clock_date(teeward::platform::system_date);
    }
}

}  // namespace
