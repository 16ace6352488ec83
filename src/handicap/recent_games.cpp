#include "handicap/recent_games.hpp"

#include <cstddef>
#include <cstdint>
#include <utility>

#include "database/rounding.hpp"

namespace teeward::handicap {
namespace {

constexpr int standard_slope = 113;
constexpr float index_multiplier = 0.96f;  // the float just below 0.96, as the sheets use

// A slope of 0 or below only comes from a damaged or hand-edited file: such a game
// is rated at the default slope, in its differential as in its course handicap.
float usable_slope(float slope, float default_slope) { return slope > 0.0f ? slope : default_slope; }

std::size_t at(int i) { return static_cast<std::size_t>(i); }

}  // namespace

void RecentGames::add(const database::GameRecord& game) {
    const int place = (first_ + size_) % window;
    if (size_ < window) {
        ++size_;
    } else {
        first_ = (first_ + 1) % window;  // the oldest game leaves
    }
    ring_[at(place)] = {static_cast<double>(game.gross) - game.rating, differential(game)};
}

const RecentGames::Entry& RecentGames::entry(int position) const {
    return ring_[at((first_ + position) % window)];
}

float RecentGames::differential_slope(float slope) const { return usable_slope(slope, default_slope_); }

double RecentGames::differential(const database::GameRecord& game) const {
    return standard_slope * (static_cast<double>(game.gross) - game.rating) / differential_slope(game.slope);
}

void RecentGames::held_games(IndexWorking& working) const {
    static_assert(IndexWorking::window_room == window);
    working.window_size = size_;
    for (int i = 0; i < size_; ++i) {
        auto& game = working.window[at(i)];
        game.key = entry(i).key;
        game.differential = entry(i).differential;
        game.counted_place = 0;
    }
}

float RecentGames::exchange_sum(int counted, IndexWorking* working) const {
    // This exchange order, and no other, decides which of equal keys is counted. A
    // pass fixes its own position only, so passes beyond the counted ones are skipped.
    // The list holds positions into the entries, which stay where they are.
    const int n = size_;
    std::array<std::uint8_t, window> list;
    for (int i = 0; i < n; ++i) list[at(i)] = static_cast<std::uint8_t>(i);
    const auto key = [&](int position) { return entry(list[at(position)]).key; };
    for (int i = 0; i < n - 1 && i < counted; ++i) {
        for (int j = n - 1; j > i; --j) {
            if (key(i) > key(j)) std::swap(list[at(i)], list[at(j)]);
        }
    }
    // The running sum is a float, stored back after every addition.
    float sum = 0.0f;
    for (int i = 0; i < counted; ++i) {
        sum = static_cast<float>(sum + entry(list[at(i)]).differential);
        if (working == nullptr) continue;
        working->window[list[at(i)]].counted_place = i + 1;
        working->running_sum[at(i)] = sum;
    }
    return sum;
}

float RecentGames::counted_sum(int counted, IndexWorking* working) const { return exchange_sum(counted, working); }

float RecentGames::index_of_sum(float sum, int counted, IndexWorking* working) {
    // Multiplied before it is divided, rounded once to tenths; + 0.0 turns -0 into 0.
    const double product = static_cast<double>(sum) * index_multiplier;
    const double average = product / counted;
    const double scaled = average * 10.0;
    const double tenths = database::round_half_even(scaled);
    const auto index = static_cast<float>(tenths / 10.0 + 0.0);
    if (working != nullptr) {
        working->sum = sum;
        working->multiplier = index_multiplier;
        working->product = product;
        working->average = average;
        working->scaled = scaled;
        working->tenths = tenths;
        working->index = index;
    }
    return index;
}

float RecentGames::index(int counted, IndexWorking* working) const {
    return index_of_sum(counted_sum(counted, working), counted, working);
}

}  // namespace teeward::handicap
