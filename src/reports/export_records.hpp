#pragma once
// The players of a set as every export gives them: each with the report's own
// block (every game with the course handicap, net score and index of its line in
// the long form, the lowest-net mark, the current index and handicap), the engine's
// differential of each game and the player's low scores.
#include <cstdint>
#include <optional>
#include <vector>

#include "database/score_database.hpp"
#include "reports/player_block.hpp"

namespace teeward::reports {

// The world-rules index (estimate) of a player, in tenths, and the course handicaps
// it gives; none where there is no index (fewer than 3 differentials) or the
// figures cannot be used.
struct WorldFigures {
    // For each line of block.games: the index in effect when the game was played
    // and the course handicap it gives at the game's rating and slope (with the par
    // of the course list's course of them), as the group's figures of the line are.
    std::vector<std::optional<int>> game_index;
    std::vector<std::optional<int>> game_course_handicap;
    // For each line of block.games: the index after the game, which the player
    // page's chart draws beside the group's.
    std::vector<std::optional<int>> game_index_after;
    // The current index, after the last game played, and its course handicap at
    // the default rating and slope.
    std::optional<int> index;
    std::optional<int> course_handicap;
};

struct PlayerRecord {
    int slot = 0;
    PlayerBlock block;
    std::vector<double> differentials;  // one per line of block.games
    // The lowest gross and net scores among the games; only with games.
    std::int16_t low_gross = 0;
    std::int16_t low_net = 0;
    // Only for a set with a course list: the exports give the second index where the
    // record keeper keeps the courses it needs, and are unchanged for other sets.
    std::optional<WorldFigures> world;
};

// Every player of the set in slot order, free slots skipped, as a report of all
// players without sorting visits them. A two-digit year of a date is read as the
// year nearest near_year (for the world-rules index).
std::vector<PlayerRecord> player_records(const database::ScoreDatabase& db, int near_year);

}  // namespace teeward::reports
