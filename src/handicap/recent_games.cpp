#include "handicap/recent_games.hpp"

#include <bit>
#include <cmath>
#include <cstddef>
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
    int hole = -1;  // the place in key order that the leaving game frees
    if (size_ < window) {
        ++size_;
    } else {
        // The oldest game leaves: the pairs around it give way to the pair it stood
        // between.
        first_ = (first_ + 1) % window;
        if (!std::isnan(ring_[at(place)].key)) {
            hole = rank_[at(place)];
            unequal_neighbours_ += unequal_at(hole - 1, hole + 1) - unequal_at(hole - 1, hole) - unequal_at(hole, hole + 1);
            if (hole < summed_) summed_ = hole;
        }
    }
    const double key = static_cast<double>(game.gross) - game.rating;
    ring_[at(place)] = {key, differential(game)};
    const auto move = [&](int to, int from) {
        const std::uint8_t moved = ranked_[at(from)];
        ranked_[at(to)] = moved;
        rank_[moved] = static_cast<std::uint8_t>(to);
    };
    // A key that is no number ranks nowhere: while it is here, only the exchange
    // procedure orders the games.
    if (std::isnan(key)) {
        if (hole < 0) return;
        for (int i = hole; i + 1 < ranked_size_; ++i) move(i, i + 1);
        --ranked_size_;
        return;
    }
    // The hole, or a new place at the end, moves to where the game belongs: past
    // the greater keys before it, or past the keys after it that are not greater,
    // as the newest of equal keys comes after them.
    if (hole < 0) hole = ranked_size_++;
    int i = hole;
    for (; i > 0 && ring_[ranked_[at(i - 1)]].key > key; --i) move(i, i - 1);
    if (i == hole) {
        for (; i + 1 < ranked_size_ && ring_[ranked_[at(i + 1)]].key <= key; ++i) move(i, i + 1);
    }
    ranked_[at(i)] = static_cast<std::uint8_t>(place);
    rank_[at(place)] = static_cast<std::uint8_t>(i);
    if (i < summed_) summed_ = i;
    // The game stands between the neighbours that were next to each other.
    unequal_neighbours_ += unequal_at(i - 1, i) + unequal_at(i, i + 1) - unequal_at(i - 1, i + 1);
}

int RecentGames::unequal_at(int i, int j) const {
    return i >= 0 && j < ranked_size_ ? unequal(ranked_[at(i)], ranked_[at(j)]) : 0;
}

int RecentGames::unequal(int a, int b) const {
    const Entry& x = ring_[at(a)];
    const Entry& y = ring_[at(b)];
    return x.key == y.key && std::bit_cast<std::uint64_t>(x.differential) != std::bit_cast<std::uint64_t>(y.differential);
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

bool RecentGames::ranked_sum(int counted, float& sum) const {
    // The exchange procedure puts the counted lowest keys first, lowest first; of
    // equal keys it alone decides which come first. Where equal keys up to the last
    // counted one carry the same differential, any of its orders adds the same
    // numbers in the same order: the key order's.
    const auto ranked = [&](int i) -> const Entry& { return ring_[ranked_[at(i)]]; };
    if (unequal_neighbours_ > 0) {  // only then can such equal keys count
        const double last = ranked(counted - 1).key;
        for (int i = 1; i < ranked_size_ && ranked(i).key <= last; ++i) {
            if (unequal(ranked_[at(i - 1)], ranked_[at(i)])) return false;
        }
    }
    if (summed_ >= counted) {
        sum = running_[at(counted - 1)];
        return true;
    }
    // Added up in a local: through the reference, every addition would wait for
    // the one before to be stored and loaded again.
    float running = summed_ > 0 ? running_[at(summed_ - 1)] : 0.0f;
    for (int i = summed_; i < counted; ++i) running_[at(i)] = running = static_cast<float>(running + ranked(i).differential);
    summed_ = counted;
    sum = running;
    return true;
}

float RecentGames::counted_sum(int counted, IndexWorking* working) const {
    float sum = 0.0f;
    // A working names the games counted, which among equal keys only the exchange
    // order tells; the sum is the same either way.
    if (working != nullptr || ranked_size_ < size_ || !ranked_sum(counted, sum)) sum = exchange_sum(counted, working);
    return sum;
}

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
