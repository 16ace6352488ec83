#pragma once
// The players' index histories as JSON, for other programs.
#include <span>
#include <string>

#include "database/score_database.hpp"

namespace teeward::reports {

// A JSON array, one object per slot: its slot, name and games, each game with its
// number, date, gross score and the index after it, then the lowest and highest
// index (null without one) with their games. Texts are converted from the files'
// Latin-1 to UTF-8; an index is the shortest number that reads back as its 32-bit
// value. Ended by "\n".
// Each game also has its world-rules index (estimate) after it, "world_index"
// (null without one), and each player the warnings of that index,
// "world_warnings"; a two-digit year is read as the year nearest near_year.
std::string history_json(const database::ScoreDatabase& db, std::span<const int> slots, int near_year);

}  // namespace teeward::reports
