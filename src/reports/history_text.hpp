#pragma once
// A player's index history as text: the index after each game with its change,
// and the lowest and highest index.
#include <string>

#include "database/score_database.hpp"

namespace teeward::reports {

// An aligned table, lines ended by "\n"; the name and dates as their bytes stand
// in the files.
std::string history_text(const database::ScoreDatabase& db, int slot);

}  // namespace teeward::reports
