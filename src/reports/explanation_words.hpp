#pragma once
// What both forms of an explanation say alike (the plain one for golfers and the
// exact one for an auditor): counts of games, the game an index is for, the rule of
// how many differentials count, and the opening lines.
#include <string>

#include "database/score_database.hpp"
#include "handicap/explanation.hpp"

namespace teeward::reports::explanation_words {

// "1 game", "7 games".
std::string games(int count);
// "game 4 (11/23/96)".
std::string game_name(const database::ScoreDatabase& db, int slot, int number);
// What the explained index is for: "the next game" or "game K + 1".
std::string wanted_game(const handicap::Explanation& e);
// The run of game counts that count as many differentials as n does, read from the
// engine's own rule: "with fewer than 5 games", "with 7 or 8 games", "with 17
// games", "with 20 games or more".
std::string counted_rule(int n, int counted);
// The player's line and the line saying which index this is, each ended by "\n".
std::string opening(const database::ScoreDatabase& db, const handicap::Explanation& e);

}  // namespace teeward::reports::explanation_words
