#pragma once
// The differential of each of a player's stored games, as the engine works it out
// when the game joins the window of the games after it.
#include <vector>

#include "database/score_database.hpp"

namespace teeward::handicap {

// Oldest first, one per stored game: 113 x (gross - rating) / slope, a game without
// a slope taken at the default slope.
std::vector<double> game_differentials(const database::ScoreDatabase& db, int slot);

}  // namespace teeward::handicap
