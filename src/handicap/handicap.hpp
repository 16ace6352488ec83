#pragma once
// The handicap index of a player as it stood before game k, from the games before
// it, and the course handicap for game k; the net score rule.
#include <cstdint>

#include "database/score_database.hpp"

namespace teeward::handicap {

struct Handicap {
    float index = 0.0f;                 // rounded to tenths; 0 with fewer than 5 prior games
    std::int16_t course_handicap = 0;   // -3..40
};

// k runs 1..G+1; games 1..k-1 must all hold games. Allocates nothing.
Handicap compute(const database::ScoreDatabase& db, int slot, int k);

// floor(gross - course_handicap x fraction + 0.5), in double precision.
std::int16_t net_score(std::int16_t gross, std::int16_t course_handicap, float fraction);

}  // namespace teeward::handicap
