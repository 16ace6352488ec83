#pragma once
// The players of a set as every export gives them: each with the report's own
// block (every game with the course handicap, net score and index of its line in
// the long form, the lowest-net mark, the current index and handicap), the engine's
// differential of each game and the player's low scores.
#include <cstdint>
#include <vector>

#include "database/score_database.hpp"
#include "reports/player_block.hpp"

namespace teeward::reports {

struct PlayerRecord {
    int slot = 0;
    PlayerBlock block;
    std::vector<double> differentials;  // one per line of block.games
    // The lowest gross and net scores among the games; only with games.
    std::int16_t low_gross = 0;
    std::int16_t low_net = 0;
};

// Every player of the set in slot order, free slots skipped, as a report of all
// players without sorting visits them.
std::vector<PlayerRecord> player_records(const database::ScoreDatabase& db);

}  // namespace teeward::reports
