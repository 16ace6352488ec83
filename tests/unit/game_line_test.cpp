/*
 * Checks the text line that game_line builds from a game number and a GameRecord, and the rating
 * text that rating_column_text gives by itself. The expected lines are put together from counted
 * blanks, so a change of one column's width shows up as a mismatch.
 */
#include <gtest/gtest.h>

#include <string>

#include "maintenance/game_line.hpp"

namespace {

using teeward::database::GameRecord;
using teeward::maintenance::game_line;
using teeward::maintenance::rating_column_text;

std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

TEST(GameLine, ColumnsArePaddedByTwiceTheirLength) {
    const GameRecord game{85, "01/05/96", 72.5f, 113.0f};
    // The blanks after a text are a fixed number less twice its length: 24 - 2 x 2 = 20 after "
    // 3", 24 - 2 x 8 = 8 after the date, 20 - 2 x 3 = 14 after " 85" and 34 - 2 x 4 = 26 after
    // "72.5".
    EXPECT_EQ(game_line(3, game), blanks(6) + " 3" + blanks(20) + "01/05/96" + blanks(8) + " 85" +
                                      blanks(14) + "72.5" + blanks(26) + " 113");
    // One character more from game 10 on, so two blanks fewer follow it.
    EXPECT_EQ(game_line(10, game), blanks(6) + " 10" + blanks(18) + "01/05/96" + blanks(8) + " 85" +
                                       blanks(14) + "72.5" + blanks(26) + " 113");
}

TEST(GameLine, LongTextsKeepOneBlankBetweenColumns) {
    const GameRecord game{-3, "January 5th 1996", 105.25f, 125.5f};
    // Sixteen characters would give 24 - 32 = -8 blanks; one is kept instead.
    EXPECT_EQ(game_line(1, game), blanks(6) + " 1" + blanks(20) + "January 5th 1996" + blanks(1) +
                                      "-3" + blanks(16) + " 105.25" + blanks(20) + " 125.5");
    // Twelve characters fill the date column exactly: no blank follows them.
    const GameRecord twelve{-3, "Dec 5th 1996", 72.5f, 113.0f};
    EXPECT_EQ(game_line(1, twelve), blanks(6) + " 1" + blanks(20) + "Dec 5th 1996" + "-3" +
                                        blanks(16) + "72.5" + blanks(26) + " 113");
}

// The pattern has four characters with one decimal. 99.94 rounds to 99.9 and fits; 99.96 would
// round to 100.0, so its unrounded number text is used.
TEST(GameLine, RatingPatternOrItsNumberText) {
    const struct {
        float rating;
        const char* text;
    } cases[] = {
        {72.5f, "72.5"}, {5.0f, " 5.0"},  {0.5f, " 0.5"},  {-5.3f, "-5.3"},   {99.94f, "99.9"},
        {70.06f, "70.1"}, {0.0f, " 0.0"}, {100.0f, " 100"}, {99.96f, " 99.96"}, {-10.0f, "-10"},
    };
    for (const auto& c : cases) EXPECT_EQ(rating_column_text(c.rating), c.text) << c.rating;
}

}  // namespace
