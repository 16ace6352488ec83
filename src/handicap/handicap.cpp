#include "handicap/handicap.hpp"

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>

#include "database/rounding.hpp"

namespace teeward::handicap {
namespace {

constexpr int minimum_prior_games = 5;
constexpr int window = 20;
constexpr int standard_slope = 113;
constexpr float index_multiplier = 0.96f;  // the float just below 0.96, as the sheets use
constexpr int lowest_course_handicap = -3;
constexpr int highest_course_handicap = 40;

struct Entry {
    double key;  // gross - rating: the ranking key, not the differential
    std::int16_t gross;
    float rating;
    float slope;
};

// How many of the lowest keys count, for N games before the wanted one.
int counted_differentials(int n) {
    if (n < minimum_prior_games) return 0;
    if (n <= 14) return (n - 3) / 2;  // 5-6: 1, 7-8: 2, ... 13-14: 5
    if (n <= 16) return 6;
    if (n < 20) return n - 10;
    return 10;
}

// A slope of 0 or below only comes from a damaged or hand-edited file: such a game
// is rated at the default slope, in its differential as in its course handicap.
float usable_slope(float slope, float default_slope) {
    return slope > 0.0f ? slope : default_slope;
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

Handicap compute(const database::ScoreDatabase& db, int slot, int k) {
    Handicap result;
    const int prior = k - 1;
    const int counted = counted_differentials(prior);
    if (counted == 0) return result;

    // The most recent games before k, oldest first.
    const int first = prior - window + 1 > 1 ? prior - window + 1 : 1;
    const int n = prior - first + 1;
    std::array<Entry, window> entries;
    for (int i = 0; i < n; ++i) {
        const auto& game = db.game(slot, first + i);
        entries[static_cast<std::size_t>(i)] = {static_cast<double>(game.gross) - game.rating,
                                                game.gross, game.rating, game.slope};
    }

    // This exchange order, and no other, decides which of equal keys is counted. A
    // pass fixes its own position only, so passes beyond the counted ones are skipped.
    // The list holds positions into the entries, which stay where they are.
    std::array<std::uint8_t, window> list;
    for (int i = 0; i < n; ++i) list[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    const auto key = [&](int position) { return entries[list[static_cast<std::size_t>(position)]].key; };
    for (int i = 0; i < n - 1 && i < counted; ++i) {
        for (int j = n - 1; j > i; --j) {
            if (key(i) > key(j)) std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
        }
    }

    // The running sum is a float, stored back after every addition.
    float sum = 0.0f;
    for (int i = 0; i < counted; ++i) {
        const Entry& e = entries[list[static_cast<std::size_t>(i)]];
        const double differential = standard_slope * (static_cast<double>(e.gross) - e.rating) /
                                    usable_slope(e.slope, db.default_slope);
        sum = static_cast<float>(sum + differential);
    }

    // Multiplied before it is divided, rounded once to tenths; + 0.0 turns -0 into 0.
    const double unrounded = static_cast<double>(sum) * index_multiplier / counted;
    result.index = static_cast<float>(database::round_half_even(unrounded * 10.0) / 10.0 + 0.0);

    // Game k is rated at its own course while it is a stored game with a slope; the
    // next game, past the stored ones or past the list, at the default slope.
    float slope = db.default_slope;
    if (k <= db.games_per_player && db.game(slot, k).slope > 0.0f) slope = db.game(slot, k).slope;
    const auto raw = static_cast<float>(static_cast<double>(slope) * result.index / standard_slope);
    result.course_handicap = clamped_course_handicap(raw);
    return result;
}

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
