/*
 * Turns an index in tenths into a course handicap and a playing handicap, both kept as
 * whole-number fractions until one rounding each. The lookup from stored figures finds the par and
 * allowance, then hands over to the plain arithmetic.
 */
#include "handicap/world_course_handicap.hpp"

#include "handicap/world_rules.hpp"

namespace teeward::handicap::world {

using database::ExactDecimal;

CourseHandicapWorking course_handicap(int index, ExactDecimal rating, ExactDecimal slope, std::optional<int> par,
                                      int allowance) {
    CourseHandicapWorking working;
    working.index = index;
    working.rating = rating;
    working.slope = slope;
    working.par = par;
    working.allowance = allowance;
    // index / 10 x (slope / 10^4) / 113 + (rating - par x 10^4) / 10^4, over 1130 x 10^4.
    working.denominator = 1130 * ExactDecimal::scale;
    // Index 125 (12.5) at slope 130 gives 125 x 1300000 = 162500000; rating 71.2 with par 72 adds
    // 1130 x -8000 = -9040000. Over 11300000 that is 13.58, so the course handicap is 14.
    working.numerator = static_cast<std::int64_t>(index) * slope.units;
    if (par) working.numerator += 1130 * (rating.units - *par * ExactDecimal::scale);
    working.course_handicap = static_cast<int>(database::round_half_upward(working.numerator, working.denominator));
    // Taken from the unrounded fraction, so the rounding of the course handicap does not carry
    // into the playing handicap.
    working.playing_numerator = working.numerator * allowance;
    working.playing_denominator = working.denominator * 100;
    working.playing_handicap =
        static_cast<int>(database::round_half_upward(working.playing_numerator, working.playing_denominator));
    return working;
}

std::optional<CourseHandicapWorking> game_course_handicap(int index, float rating, float slope, float default_slope,
                                                          const database::CourseList* courses) {
    const auto figures = rated_figures(rating, slope, default_slope);
    if (!figures) return std::nullopt;
    const database::Course* course = courses ? courses->course_rated(figures->rating, figures->slope) : nullptr;
    // The list's allowance holds even when no course in it matches the game's figures; only the
    // par term is then left out.
    const int allowance = courses ? courses->allowance : database::CourseList::default_allowance;
    CourseHandicapWorking working = course_handicap(index, figures->rating, figures->slope,
                                                    course ? std::optional<int>(course->par) : std::nullopt, allowance);
    if (course) {
        working.course_name = course->name;
        working.tee = course->tee;
    }
    return working;
}

}  // namespace teeward::handicap::world
