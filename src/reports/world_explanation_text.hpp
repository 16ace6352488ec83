#pragma once
// The working of a player's world-rules index (estimate) as text, in the plain
// style of the group's explanation: the differentials with their PCC, which of them
// count and why, the adjustment, the low index and the caps when they act, each
// exceptional-score reduction, the roundings, and the course handicap the index
// gives. One pass of the engine gives every figure; nothing is worked out again.
#include <string>

#include "database/score_database.hpp"
#include "handicap/world_rules.hpp"

namespace teeward::reports {

// The sentence that ends the working of an index: "The world-rules index
// (estimate) is 13.2." (or that there is none yet), ended by "\n".
inline constexpr const char* world_index_words = "The world-rules index (estimate) is ";

// Lines ended by "\n", wrapped at 70 characters; the names and dates as their bytes
// stand in the files. The index after game after_game (a stored game number) in the
// order of play, or the current one with after_game 0; working is
// handicap::world::world_rules_index of the slot.
std::string world_explanation_text(const database::ScoreDatabase& db, int slot,
                                   const handicap::world::WorldRulesWorking& working, int after_game);

}  // namespace teeward::reports
