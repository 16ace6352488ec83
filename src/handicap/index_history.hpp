#pragma once
// How a player's index moved: the index after each of their games, oldest first,
// and where it stood lowest and highest.
#include <vector>

#include "database/score_database.hpp"

namespace teeward::handicap {

struct HistoryPoint {
    int game_number = 0;
    float index = 0.0f;   // after the game: the index for the game after it
    double change = 0.0;  // index less the index before the game
    bool has_index = false;  // false before 5 games, where the index is 0 for want of games
};

struct IndexHistory {
    std::vector<HistoryPoint> games;
    // The first games where the index stood lowest and highest, among those with an
    // index; 0 while there is none.
    int lowest = 0;
    int highest = 0;
};

IndexHistory index_history(const database::ScoreDatabase& db, int slot);

}  // namespace teeward::handicap
