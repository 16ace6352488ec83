#include "handicap/game_differentials.hpp"

#include <cstddef>

#include "handicap/recent_games.hpp"

namespace teeward::handicap {

std::vector<double> game_differentials(const database::ScoreDatabase& db, int slot) {
    const int n = db.stored_game_count(slot);
    std::vector<double> differentials;
    differentials.reserve(static_cast<std::size_t>(n));
    // The very value the window holds each game with, and sums the index from.
    const RecentGames window(db.default_slope);
    for (int k = 1; k <= n; ++k) differentials.push_back(window.differential(db.game(slot, k)));
    return differentials;
}

}  // namespace teeward::handicap
