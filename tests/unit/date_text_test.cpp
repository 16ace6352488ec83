/*
 * Checks the date helpers as functions from text to text, with no calendar involved. One turns the
 * system date into the short form used for today, one pads a typed date, and three decide whether
 * a typed date is accepted, by its length and, for adding a game, by a slash as well. The last
 * test joins the first two: a typed date counts as today when its padded text equals today's text
 * exactly.
 */
#include "database/date_text.hpp"

#include <gtest/gtest.h>

namespace teeward::database {
namespace {

TEST(DateText, TodayFromTheSystemDate) {
    EXPECT_EQ(today_from_system_date("07-04-1996"), "07/04/96");
    EXPECT_EQ(today_from_system_date("12-21-1996"), "12/21/96");
    EXPECT_EQ(today_from_system_date("01-01-2000"), "01/01/00");
    EXPECT_EQ(today_from_system_date("05-01-2024"), "05/01/24");
    // Already two-digit years keep their form; only "-" becomes "/".
    EXPECT_EQ(today_from_system_date("07-04-96"), "07/04/96");
}

TEST(DateText, NormalisationPadsOneDigitMonthAndDay) {
    // Padding needs a slash to find the month and day, so "1-5-96" stays as typed. "3/96" gains
    // just its month's zero. In " 1/5/96" the leading blank already makes the month two characters
    // wide, so the day alone is padded.
    const char* cases[][2] = {
        {"1/5/96", "01/05/96"},     {"1/15/96", "01/15/96"},   {"12/5/96", "12/05/96"},
        {"12/25/96", "12/25/96"},   {"1/5/1996", "01/05/1996"}, {"3/96", "03/96"},
        {"5/1/96", "05/01/96"},     {"05/01/1996", "05/01/1996"}, {"1/05/96", "01/05/96"},
        {"1-5-96", "1-5-96"},       {"", ""},                   {"/", "/"},
        {"1/", "01/"},              {" 1/5/96", " 1/05/96"},   {"a", "a"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(normalise_date(c[0]), c[1]) << c[0];
        EXPECT_GE(normalise_date(c[0]).size(), std::string_view(c[0]).size());
    }
}

TEST(DateText, TheThreeAcceptanceChecks) {
    // Adding a player's games: at least 6 characters and a "/".
    EXPECT_TRUE(adding_date_accepted("1/5/96"));
    // Seven characters: enough here, yet one too few for entering a score below.
    EXPECT_TRUE(adding_date_accepted("1/05/96"));
    EXPECT_FALSE(adding_date_accepted("1/5/9"));
    EXPECT_FALSE(adding_date_accepted("1-5-96"));
    EXPECT_FALSE(adding_date_accepted(""));
    // Entering a score: at least 8 characters.
    EXPECT_TRUE(score_entry_date_accepted("05/01/96"));
    EXPECT_TRUE(score_entry_date_accepted("05-01-1996"));
    EXPECT_FALSE(score_entry_date_accepted("1/05/96"));
    EXPECT_FALSE(score_entry_date_accepted(""));
    // Correcting a game's date: at least one character.
    EXPECT_TRUE(correction_date_accepted("3"));
    EXPECT_TRUE(correction_date_accepted("1-5-96"));
    EXPECT_FALSE(correction_date_accepted(""));
}

TEST(DateText, OnlyTheNormalisedTwoDigitYearMatchesToday) {
    const std::string today = today_from_system_date("05-01-1996");
    EXPECT_EQ(normalise_date("5/1/96"), today);
    // The same day, but "05/01/1996" keeps its four-digit year and so differs from "05/01/96".
    EXPECT_NE(normalise_date("05/01/1996"), today);
    EXPECT_NE(normalise_date("1-5-96"), today);
}

}  // namespace
}  // namespace teeward::database
