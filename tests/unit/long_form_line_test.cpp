#include <gtest/gtest.h>

#include <string>

#include "database/score_database.hpp"
#include "reports/player_block.hpp"
#include "reports/screen_block.hpp"

namespace {

using teeward::database::GameRecord;
using teeward::reports::GameLine;
using teeward::reports::long_form_line;

// The long-form line of a game with no handicap yet, up to the gross score, whose
// number text " 85" brings its own sign blank.
std::string line_start(const std::string& date, std::size_t blanks) {
    const GameRecord game{85, date, 70.5f, 113};
    const GameLine line{&game, 0, 85, 0.0f, false};
    return long_form_line(line).substr(0, date.size() + blanks + 3);
}

TEST(LongFormLine, TheDateIsFollowedByThirteenLessItsLengthBlanks) {
    EXPECT_EQ(line_start("2024-12-01 l", 1), "2024-12-01 l" + std::string(1, ' ') + " 85");
    EXPECT_EQ(line_start("2024-12-01 la", 0), "2024-12-01 la 85");  // 13 characters: no blank
    // 14: the count would be -1; one blank, the program's choice.
    EXPECT_EQ(line_start("2024-12-01 lat", 1), "2024-12-01 lat" + std::string(1, ' ') + " 85");
}

}  // namespace
