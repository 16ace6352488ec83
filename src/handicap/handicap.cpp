#include "handicap/handicap.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "database/rounding.hpp"

namespace teeward::handicap {
namespace {

constexpr int minimum_prior_games = 5;
constexpr int standard_slope = 113;
constexpr int lowest_course_handicap = -3;
constexpr int highest_course_handicap = 40;

// How many of the lowest keys count, for N games before the wanted one.
int counted_differentials(int n) {
    if (n < minimum_prior_games) return 0;
    if (n <= 14) return (n - 3) / 2;  // 5-6: 1, 7-8: 2, ... 13-14: 5
    if (n <= 16) return 6;
    if (n < 20) return n - 10;
    return 10;
}

// round_half_even for a value that may be out of range or not a number, as a
// damaged file can produce: the result lies within the course handicap limits.
std::int16_t clamped_course_handicap(float raw) {
    const double rounded = database::round_half_even(raw);
    if (std::isnan(rounded)) return 0;
    if (rounded < lowest_course_handicap) return lowest_course_handicap;
    if (rounded > highest_course_handicap) return highest_course_handicap;
    return static_cast<std::int16_t>(rounded);
}

}  // namespace

GameHandicaps::GameHandicaps(const database::ScoreDatabase& db, int slot, int k)
    : db_(db), slot_(slot), k_(k), recent_(db.default_slope) {
    // Only the games of the window before game k are needed.
    for (int number = std::max(1, k - RecentGames::window); number < k; ++number) recent_.add(db.game(slot, number));
}

Handicap GameHandicaps::next() {
    const int k = k_++;
    Handicap result;
    const int counted = counted_differentials(k - 1);
    if (counted > 0) {
        result.index = recent_.index(counted);
        // Game k is rated at its own course while it is a stored game with a slope;
        // the next game, past the stored ones or past the list, at the default slope.
        float slope = db_.default_slope;
        if (k <= db_.games_per_player && db_.game(slot_, k).slope > 0.0f) slope = db_.game(slot_, k).slope;
        const auto raw = static_cast<float>(static_cast<double>(slope) * result.index / standard_slope);
        result.course_handicap = clamped_course_handicap(raw);
    }
    // Game k is one of the games before the next one.
    if (k <= db_.games_per_player) recent_.add(db_.game(slot_, k));
    return result;
}

Handicap compute(const database::ScoreDatabase& db, int slot, int k) { return GameHandicaps(db, slot, k).next(); }

std::int16_t net_score(std::int16_t gross, std::int16_t course_handicap, float fraction) {
    const double net =
        database::round_half_up(gross - static_cast<double>(course_handicap) * fraction);
    // Only a damaged handicap fraction can push a net score out of 16 bits.
    if (std::isnan(net)) return gross;
    constexpr auto low = std::numeric_limits<std::int16_t>::min();
    constexpr auto high = std::numeric_limits<std::int16_t>::max();
    if (net < low) return low;
    if (net > high) return high;
    return static_cast<std::int16_t>(net);
}

}  // namespace teeward::handicap
