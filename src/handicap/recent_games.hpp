#pragma once
// The games a handicap index is worked out from: the 20 most recent before the
// wanted game, oldest first, each with its ranking key and its differential worked
// out once when the game comes in. A player's games pass through it one after
// another, so every game's index comes from one pass over the games.
//
// The games are also kept in key order as they come and go (the ranked ring),
// beside the exchange procedure that alone decides ties: the report row of the
// largest set in `make bench` takes about 1.8 times as long with the exchange
// procedure alone, and 1.2 times with the held games sorted for every index.
#include <array>
#include <cstdint>

#include "database/score_database.hpp"
#include "handicap/working.hpp"

namespace teeward::handicap {

class RecentGames {
public:
    static constexpr int window = 20;

    explicit RecentGames(float default_slope) : default_slope_(default_slope) {}

    // The next game in game order; past 20 the oldest one leaves.
    void add(const database::GameRecord& game);
    // The index from the `counted` lowest keys, rounded to tenths; counted is at
    // least 1 and below the number of games held. With a working, the games counted,
    // the running sum and every step after it go there too.
    float index(int counted, IndexWorking* working = nullptr) const;
    // The index in two steps: the running sum of the counted differentials, which
    // follows from the games held, then the index from that sum alone.
    float counted_sum(int counted, IndexWorking* working = nullptr) const;
    static float index_of_sum(float sum, int counted, IndexWorking* working = nullptr);

    int size() const { return size_; }
    // The games held, oldest first, with their keys and differentials, none counted.
    void held_games(IndexWorking& working) const;
    // The slope a game's differential is worked out at.
    float differential_slope(float slope) const;
    // The differential a game is held with: 113 x (gross - rating) / its
    // differential slope.
    double differential(const database::GameRecord& game) const;

private:
    struct Entry {
        double key;           // gross - rating: the ranking key, not the differential
        double differential;  // 113 x key / slope
    };

    const Entry& entry(int position) const;  // position 0 is the oldest
    // The counted lowest keys of the exchange procedure, summed in its order; with
    // a working, which games those are and the sum after each addition.
    float exchange_sum(int counted, IndexWorking* working) const;
    // The same sum straight from the key order, or false when equal keys that
    // count differ in their differentials, so that only the exchange order can
    // tell which of them count and in which order.
    bool ranked_sum(int counted, float& sum) const;
    // 1 when the entries at these ring places have equal keys and differentials
    // that differ, else 0.
    int unequal(int a, int b) const;
    // unequal of the ranked entries at i and i + 1; 0 when either is missing.
    int unequal_after(int i) const { return unequal_at(i, i + 1); }
    // unequal of the ranked entries at positions i and j; 0 when either is missing.
    int unequal_at(int i, int j) const;

    float default_slope_;
    std::array<Entry, window> ring_{};
    // The ring places of the entries whose key is a number, in key order (equal
    // keys next to each other).
    std::array<std::uint8_t, window> ranked_{};
    // The position in key order of each ring place whose key is a number: where
    // the game that leaves stands, without a search.
    std::array<std::uint8_t, window> rank_{};
    int first_ = 0;  // the ring place of the oldest entry
    int size_ = 0;
    int ranked_size_ = 0;
    // How many neighbours in key order are unequal: without them the key order
    // alone gives the sum.
    int unequal_neighbours_ = 0;
    // The running sums of the differentials in key order, as ranked_sum adds them:
    // element i after the first i + 1, valid below summed_. A game coming or going
    // changes only the sums from its own place in the order on, so the next index
    // adds only from there.
    mutable std::array<float, window> running_{};
    mutable int summed_ = 0;
};

}  // namespace teeward::handicap
