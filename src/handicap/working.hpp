#pragma once
// The working of one handicap computation: every value the engine passed through on
// its way to the index and the course handicap, each in the width the engine held
// it, filled by the same pass that computes them. An explanation shows these and
// nothing worked out again.
#include <array>
#include <cstdint>

namespace teeward::handicap {

// One game of the window the index looks at.
struct WindowGame {
    int game_number = 0;
    double key = 0.0;           // gross - rating: what the games are ranked by
    float slope = 0.0f;         // the slope of the differential: the game's, or the default without one
    double differential = 0.0;  // 113 x key / slope
    int counted_place = 0;      // 1.. in the order the sum adds it; 0: not counted
};

struct IndexWorking {
    static constexpr int window_room = 20;
    static constexpr int counted_room = 10;  // the most that count, with 20 games or more

    int prior_games = 0;  // N, the games before the wanted one
    int counted = 0;      // from N; 0 with fewer than 5, and then the index is 0
    int window_size = 0;  // the games in window
    std::array<WindowGame, window_room> window{};    // oldest first
    std::array<float, counted_room> running_sum{};  // after each addition, in counted place order
    float sum = 0.0f;
    float multiplier = 0.0f;  // 0.96 as a float
    double product = 0.0;     // sum x multiplier
    double average = 0.0;     // product / counted
    double scaled = 0.0;      // average x 10
    double tenths = 0.0;      // scaled, rounded halves to even
    float index = 0.0f;       // tenths / 10
};

struct CourseHandicapWorking {
    float slope = 0.0f;   // the slope the game is rated at
    float raw = 0.0f;     // slope x index / 113
    double rounded = 0.0; // raw rounded halves to even
    std::int16_t course_handicap = 0;  // rounded, held within -3..40
};

struct HandicapWorking {
    IndexWorking index;
    CourseHandicapWorking course;  // all zero when no index was worked out
};

struct NetScoreWorking {
    double allowance = 0.0;  // course handicap x handicap fraction
    double unrounded = 0.0;  // gross - allowance
    std::int16_t net = 0;    // unrounded + 0.5, rounded down, held within 16 bits
};

}  // namespace teeward::handicap
