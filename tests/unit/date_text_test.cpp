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

TEST(DateText, ACalendarDateInAFormTheNormalisationPads) {
    const struct {
        const char* answer;
        bool date;
    } cases[] = {
        {"12/25/96", true},    {"1/5/96", true},      {"01/05/96", true},   {"1/15/96", true},
        {"12/5/96", true},     {"12/25/1996", true},  {"1/5/1996", true},   {"12/31/00", true},
        {"2/29/96", true},     {"2/29/00", true},     {"02/29/2000", true}, {"2/28/1900", true},
        {"4/30/27", true},     {"13/45/26", false},   {"0/5/96", false},    {"12/0/96", false},
        {"4/31/96", false},    {"2/29/97", false},    {"2/29/1900", false}, {"2/30/2000", false},
        {"2027-01-04", false}, {"99999999", false},   {"1-5-96", false},    {"12/25/996", false},
        {"12/25/9", false},    {"123/5/96", false},   {"12/255/96", false}, {"12/25/19966", false},
        {"3/96", false},       {"12/25/96 am", false}, {"12/25/96/", false}, {"/12/25/96", false},
        {"12//96", false},     {"a/b/cd", false},     {"", false},          {"=1/5/96", false},
        {"@SUM(1+9)", false},  {"12/25/+6", false},   {"1/5/-6", false},
    };
    for (const auto& c : cases) EXPECT_EQ(is_calendar_date(c.answer), c.date) << c.answer;
}

TEST(DateText, TheRefusalNamesTheFormsEachQuestionTakes) {
    const std::string every = "That is not a date. Type a calendar date as mm/dd/yy, m/d/yy or mm/dd/yyyy, such as 12/25/96.";
    const std::string long_forms = "That is not a date. Type a calendar date as mm/dd/yy or mm/dd/yyyy, such as 12/25/96.";
    const struct {
        const char* answer;
        std::string refusal;
        std::string score_entry_refusal;
    } cases[] = {
        {"", "", ""},  // each question treats an empty answer as it always has
        {"12/21/96", "", ""},
        {"1/5/96", "", ""},  // the score entry refuses it by its length, as before
        {"13/45/26", every, long_forms},
        {"=HYPERLINK(\"http://evil.example/\")", every, long_forms},
        {" 12/21/96", "A date cannot begin with a blank.", "A date cannot begin with a blank."},
        {"12/21,96", "A date cannot hold a comma.", "A date cannot hold a comma."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(date_refusal(c.answer), c.refusal) << c.answer;
        EXPECT_EQ(score_entry_date_refusal(c.answer), c.score_entry_refusal) << c.answer;
    }
}

TEST(DateText, OnlyTheNormalisedTwoDigitYearMatchesToday) {
    const std::string today = today_from_system_date("05-01-1996");
    EXPECT_EQ(normalise_date("5/1/96"), today);
    EXPECT_NE(normalise_date("05/01/1996"), today);
    EXPECT_NE(normalise_date("1-5-96"), today);
}

}  // namespace
}  // namespace teeward::database
