#pragma once
// The explanation of one handicap as text: the window of games with their
// differentials, which count and why, the sum and every step to the index as the
// report shows it, the course handicap and the game's net score.
#include <string>

#include "database/score_database.hpp"
#include "handicap/explanation.hpp"

namespace teeward::reports {

// Lines ended by "\n"; the names and dates as their bytes stand in the files.
std::string explanation_text(const database::ScoreDatabase& db, const handicap::Explanation& e);

}  // namespace teeward::reports
