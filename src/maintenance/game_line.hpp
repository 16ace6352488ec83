#pragma once
// One line of the game list in the correction window.
#include <string>
#include <string_view>

#include "database/score_database.hpp"

namespace teeward::maintenance {

inline constexpr std::string_view game_list_heading =
    "Game Number       Date            Score      Course Rating         Course Slope";

// A course rating right-aligned in 4 characters with one decimal ("72.5", " 5.0");
// its number text when it does not fit (100 or more, -10 or less).
std::string rating_column_text(float rating);
// The columns of game `number`, each followed by w - 2 x (its length) blanks; a
// text too long for that is followed by one blank, so that the columns stay apart.
std::string game_line(int number, const database::GameRecord& game);

}  // namespace teeward::maintenance
