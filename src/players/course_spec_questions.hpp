#pragma once
// The course rating and course slope of one game, asked without Cancel; a rating
// of 0 or a slope of 0 or less gives the invalid-input warning and is asked again.
// A set with a course list first offers its courses in a list: the one chosen
// gives the answers offered; without a course list the defaults are offered.
#include "session/context.hpp"

namespace teeward::players {

void course_spec_questions(session::Context& ctx, int slot, int game);

}  // namespace teeward::players
