#pragma once
// A player's index history as text: the index after each game with its change,
// and the lowest and highest index; beside them the world-rules index (estimate)
// after each game.
#include <string>

#include "database/score_database.hpp"

namespace teeward::reports {

// The line under the table that says what its last column is.
inline constexpr const char* world_column_words =
    "World: the world-rules index (estimate) after the game, in the order of play.\n";

// An aligned table, lines ended by "\n"; the name and dates as their bytes stand
// in the files. A two-digit year of a date is read as the year nearest near_year.
std::string history_text(const database::ScoreDatabase& db, int slot, int near_year);

}  // namespace teeward::reports
