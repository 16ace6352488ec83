#pragma once
// The course and playing handicaps of a world-rules index (estimate):
//   course handicap = index x slope / 113 + (course rating - par), to a whole
//     number, a half upward;
//   playing handicap = the unrounded course handicap x the allowance, rounded so.
// The par comes from the course list, through the game's rating and slope; where
// no course has them, the course handicap is index x slope / 113 alone, and says
// so (par is none). Worked out exactly, as world_rules.hpp works.
#include <cstdint>
#include <optional>
#include <string>

#include "database/course_list.hpp"
#include "database/exact_decimal.hpp"

namespace teeward::handicap::world {

struct CourseHandicapWorking {
    int index = 0;  // tenths
    database::ExactDecimal rating;
    database::ExactDecimal slope;
    std::optional<int> par;    // none: no course of this rating and slope, no par term
    std::string course_name;   // of the course the par is from
    std::string tee;
    // The unrounded course handicap, numerator / denominator.
    std::int64_t numerator = 0;
    std::int64_t denominator = 0;
    int course_handicap = 0;
    int allowance = 0;  // percent
    // The unrounded course handicap x allowance, numerator / denominator.
    std::int64_t playing_numerator = 0;
    std::int64_t playing_denominator = 0;
    int playing_handicap = 0;
};

// From the exact figures; par none leaves the par term out.
CourseHandicapWorking course_handicap(int index, database::ExactDecimal rating, database::ExactDecimal slope,
                                      std::optional<int> par, int allowance);

// For a game rated at rating and slope as stored (a slope of 0 taken as
// default_slope), the par and allowance from the course list (none: no par term,
// the default allowance); nothing when the rating or slope cannot be used, as a
// game's figures that give no differential.
std::optional<CourseHandicapWorking> game_course_handicap(int index, float rating, float slope, float default_slope,
                                                          const database::CourseList* courses);

}  // namespace teeward::handicap::world
