#pragma once
// The explanation of one handicap as text: the window of games with their
// differentials, which count and why, the sum and the steps to the index as the
// report shows it, the course handicap and the game's net score. Two forms: the
// plain one gives each figure as the report does, in sentences; the exact one
// gives every value the engine held, in its own width, for checking by hand.
#include <string>

#include "database/score_database.hpp"
#include "handicap/explanation.hpp"

namespace teeward::reports {

// Lines ended by "\n"; the names and dates as their bytes stand in the files.
// Figures to the report's precision: an index, a rating and a gross less rating to
// a tenth, a differential and the sums worked from it to a hundredth, handicaps and
// scores whole.
std::string explanation_text(const database::ScoreDatabase& db, const handicap::Explanation& e);
// Every step with each value written exactly (reports/exact_number.hpp).
std::string exact_explanation_text(const database::ScoreDatabase& db, const handicap::Explanation& e);

}  // namespace teeward::reports
