#include "handicap/handicap.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "database/rounding.hpp"

namespace teeward::handicap {
namespace {

constexpr int minimum_prior_games = 5;
constexpr int standard_slope = 113;
constexpr int lowest_course_handicap = -3;
constexpr int highest_course_handicap = 40;

// A rounded value that may be out of range or not a number, as a damaged file can
// produce, held within the course handicap limits.
std::int16_t clamped_course_handicap(double rounded) {
    if (std::isnan(rounded)) return 0;
    if (rounded < lowest_course_handicap) return lowest_course_handicap;
    if (rounded > highest_course_handicap) return highest_course_handicap;
    return static_cast<std::int16_t>(rounded);
}

// The slope game k's course handicap is worked out at: its own while it is a
// stored game with a slope; the next game, past the stored ones or past the list,
// at the default slope.
float handicap_slope(const database::ScoreDatabase& db, int slot, int k) {
    if (k <= db.games_per_player && db.game(slot, k).slope > 0.0f) return db.game(slot, k).slope;
    return db.default_slope;
}

// The course handicap before rounding, as a float.
float raw_course_handicap(float slope, float index) {
    return static_cast<float>(static_cast<double>(slope) * index / standard_slope);
}

}  // namespace

int counted_differentials(int n) {
    if (n < minimum_prior_games) return 0;
    if (n <= 14) return (n - 3) / 2;  // 5-6: 1, 7-8: 2, ... 13-14: 5
    if (n <= 16) return 6;
    if (n < 20) return n - 10;
    return 10;
}

CourseHandicapWorking course_handicap(float slope, float index) {
    CourseHandicapWorking working;
    working.slope = slope;
    working.raw = raw_course_handicap(slope, index);
    working.rounded = database::round_half_even(working.raw);
    working.course_handicap = clamped_course_handicap(working.rounded);
    return working;
}

GameHandicaps::GameHandicaps(const database::ScoreDatabase& db, int slot, int k)
    : db_(db), slot_(slot), k_(k), recent_(db.default_slope) {
    // Only the games of the window before game k are needed.
    for (int number = std::max(1, k - RecentGames::window); number < k; ++number) recent_.add(db.game(slot, number));
}

Handicap GameHandicaps::next(HandicapWorking* working) {
    const int k = k_++;
    Handicap result;
    const int counted = counted_differentials(k - 1);
    if (working != nullptr) window(k, counted, *working);
    if (counted > 0) {
        result.index = recent_.index(counted, working != nullptr ? &working->index : nullptr);
        const auto course = course_handicap(handicap_slope(db_, slot_, k), result.index);
        result.course_handicap = course.course_handicap;
        if (working != nullptr) working->course = course;
    }
    // Game k is one of the games before the next one.
    if (k <= db_.games_per_player) recent_.add(db_.game(slot_, k));
    return result;
}

void GameHandicaps::window(int k, int counted, HandicapWorking& working) const {
    working = HandicapWorking{};
    working.index.prior_games = k - 1;
    working.index.counted = counted;
    recent_.held_games(working.index);
    // The window holds the games just before game k.
    const int first = k - recent_.size();
    for (int i = 0; i < recent_.size(); ++i) {
        auto& game = working.index.window[static_cast<std::size_t>(i)];
        game.game_number = first + i;
        game.slope = recent_.differential_slope(db_.game(slot_, first + i).slope);
    }
}

void game_handicaps(const database::ScoreDatabase& db, int slot, std::span<Handicap> out) {
    RecentGames recent(db.default_slope);
    const int n = static_cast<int>(out.size());
    // The sums wait in the index field for the second pass.
    for (int k = 1; k <= n; ++k) {
        const int counted = counted_differentials(k - 1);
        out[static_cast<std::size_t>(k - 1)].index = counted > 0 ? recent.counted_sum(counted) : 0.0f;
        if (k <= db.games_per_player) recent.add(db.game(slot, k));
    }
    for (int k = 1; k <= n; ++k) {
        Handicap& handicap = out[static_cast<std::size_t>(k - 1)];
        const int counted = counted_differentials(k - 1);
        if (counted == 0) {
            handicap = {};
            continue;
        }
        handicap.index = RecentGames::index_of_sum(handicap.index, counted);
        // As course_handicap works it out, without its steps.
        const float raw = raw_course_handicap(handicap_slope(db, slot, k), handicap.index);
        handicap.course_handicap = clamped_course_handicap(database::round_half_even(raw));
    }
}

Handicap compute(const database::ScoreDatabase& db, int slot, int k) { return GameHandicaps(db, slot, k).next(); }

NetScoreWorking net_score_working(std::int16_t gross, std::int16_t course_handicap, float fraction) {
    NetScoreWorking working;
    working.allowance = static_cast<double>(course_handicap) * fraction;
    working.unrounded = gross - working.allowance;
    const double net = database::round_half_up(working.unrounded);
    // Only a damaged handicap fraction can push a net score out of 16 bits.
    constexpr auto low = std::numeric_limits<std::int16_t>::min();
    constexpr auto high = std::numeric_limits<std::int16_t>::max();
    if (std::isnan(net)) {
        working.net = gross;
    } else if (net < low) {
        working.net = low;
    } else if (net > high) {
        working.net = high;
    } else {
        working.net = static_cast<std::int16_t>(net);
    }
    return working;
}

}  // namespace teeward::handicap
