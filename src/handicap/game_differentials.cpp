#include "handicap/game_differentials.hpp"

#include <cstddef>

#include "handicap/handicap.hpp"
#include "handicap/working.hpp"

namespace teeward::handicap {

std::vector<double> game_differentials(const database::ScoreDatabase& db, int slot) {
    const int n = db.stored_game_count(slot);
    std::vector<double> differentials;
    differentials.reserve(static_cast<std::size_t>(n));
    // Game k is the newest of the window of game k + 1: its working holds the very
    // differential the index is summed from.
    GameHandicaps handicaps(db, slot, 2);
    HandicapWorking working;
    for (int k = 1; k <= n; ++k) {
        handicaps.next(&working);
        differentials.push_back(working.index.window[static_cast<std::size_t>(working.index.window_size - 1)].differential);
    }
    return differentials;
}

}  // namespace teeward::handicap
