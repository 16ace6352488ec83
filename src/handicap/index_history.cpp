/*
 * Builds a player's index history in one forward pass, each point needing only the index before it
 * and the lowest and highest games so far.
 */
#include "handicap/index_history.hpp"

#include <cstddef>

#include "handicap/handicap.hpp"

namespace teeward::handicap {

IndexHistory index_history(const database::ScoreDatabase& db, int slot) {
    IndexHistory history;
    const int n = db.stored_game_count(slot);
    history.games.reserve(static_cast<std::size_t>(n));
    // The index after game k is the one the engine gives game k + 1.
    GameHandicaps handicaps(db, slot, 2);
    float before = 0.0f;
    for (int k = 1; k <= n; ++k) {
        HistoryPoint point;
        point.game_number = k;
        point.index = handicaps.next().index;
        // Game 1 has no index before it, so its change is its whole index less 0.
        point.change = static_cast<double>(point.index) - before;
        point.has_index = counted_differentials(k) > 0;
        before = point.index;
        history.games.push_back(point);
        if (!point.has_index) continue;
        const auto at = [&](int game) { return history.games[static_cast<std::size_t>(game - 1)].index; };
        // Strict comparisons keep the earliest of equal indexes, and the test for 0 comes first
        // because at(0) would read before the first element.
        if (history.lowest == 0 || point.index < at(history.lowest)) history.lowest = k;
        if (history.highest == 0 || point.index > at(history.highest)) history.highest = k;
    }
    return history;
}

}  // namespace teeward::handicap
