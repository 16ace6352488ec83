// The course and playing handicaps of a world-rules index, rounded a half upward,
// with the par from the course list.
#include "handicap/world_course_handicap.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace teeward::handicap::world {
namespace {

// Ratings and slopes are given as text to keep them exact: 71.2 has no exact binary form, and a
// small error could push a true half such as 11.5 to the wrong side.
database::ExactDecimal decimal(const char* text) { return database::read_exact_decimal(text, 3).value(); }

TEST(WorldCourseHandicap, RoundsTheCourseAndPlayingHandicapsHalvesUpward) {
    struct Case {
        int index;  // tenths
        const char* rating;
        const char* slope;
        std::optional<int> par;
        int allowance;
        int course_handicap, playing_handicap;
        const char* why;
    };
    // The course handicap is index x slope / 113 + (rating - par), and the allowance is taken from
    // its unrounded value. Upward means towards the larger number, also below zero: -2.5 gives -2,
    // where rounding away from zero would give -3.
    const std::vector<Case> cases = {
        {132, "71.2", "125", 72, 95, 14, 13, "13.2 x 125 / 113 - 0.8 = 13.80, x 0.95 = 13.11"},
        {113, "72.5", "113", 72, 95, 12, 11, "11.3 + 0.5 = 11.5 gives 12; 10.925 gives 11"},
        {100, "72", "113", 72, 95, 10, 10, "10.0; 9.5 gives 10"},
        {-13, "71.8", "113", 72, 100, -1, -1, "-1.3 - 0.2 = -1.5 gives -1"},
        {-13, "71.8", "113", 72, 95, -1, -1, "-1.425 gives -1"},
        {-20, "71.5", "113", 72, 100, -2, -2, "-2.5 gives -2"},
        {132, "71.2", "125", std::nullopt, 95, 15, 14, "no par term: 14.60, x 0.95 = 13.87"},
        {540, "79.9", "155", 70, 95, 84, 80, "54.0 x 155 / 113 + 9.9 = 83.97, x 0.95 = 79.77"},
    };
    for (const Case& c : cases) {
        const CourseHandicapWorking working =
            course_handicap(c.index, decimal(c.rating), decimal(c.slope), c.par, c.allowance);
        EXPECT_EQ(working.course_handicap, c.course_handicap) << c.why;
        EXPECT_EQ(working.playing_handicap, c.playing_handicap) << c.why;
        // The par is handed back as it came in, so a caller can tell a result without the par term
        // from one with it.
        EXPECT_EQ(working.par, c.par) << c.why;
    }
}

TEST(WorldCourseHandicap, AGameFindsItsParThroughItsRatingAndSlope) {
    database::CourseList courses;
    courses.held = true;
    courses.allowance = 90;
    courses.courses.push_back({"Pine Hills", "White", decimal("71.2"), decimal("125"), 72});
    courses.courses.push_back({"Pine Hills", "Red", decimal("69.8"), decimal("118"), 71});

    // Red is second in the list, so the match has to come from rating and slope together. The game
    // holds them as floats, and 69.8f must still meet the exact 69.8 of the list.
    const auto found = game_course_handicap(132, 69.8f, 118.0f, 113.0f, &courses);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->par, 71);
    EXPECT_EQ(found->tee, "Red");
    EXPECT_EQ(found->allowance, 90);
    EXPECT_EQ(found->course_handicap, 13);  // 13.2 x 118 / 113 - 1.2 = 12.58

    const auto without = game_course_handicap(132, 69.9f, 118.0f, 113.0f, &courses);
    ASSERT_TRUE(without);
    EXPECT_FALSE(without->par);  // no course rated so: without the par term
    EXPECT_EQ(without->course_handicap, 14);  // 13.78

    // The third number is the game's slope, the fourth the default that stands in when it is 0.
    // Without a list there is no par, and the allowance is the default one.
    const auto no_list = game_course_handicap(132, 71.2f, 0.0f, 125.0f, nullptr);
    ASSERT_TRUE(no_list);
    EXPECT_FALSE(no_list->par);
    EXPECT_EQ(no_list->allowance, database::CourseList::default_allowance);
    EXPECT_EQ(no_list->slope, decimal("125"));  // the default slope for a game without one

    // The rating 71.2 is in the list, but a rating alone does not supply a slope: with both slopes
    // 0 there is no result.
    EXPECT_FALSE(game_course_handicap(132, 71.2f, 0.0f, 0.0f, &courses));  // no slope at all
}

}  // namespace
}  // namespace teeward::handicap::world
