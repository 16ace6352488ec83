#pragma once
// The course rating and course slope of one game, asked without Cancel; a rating
// of 0 or a slope of 0 or less gives the invalid-input warning and is asked again,
// and one outside the usual range is confirmed first (players/plausible_answers.hpp).
// The set's default is offered only when the question would take it.
#include "session/context.hpp"

namespace teeward::players {

void course_spec_questions(session::Context& ctx, int slot, int game);

}  // namespace teeward::players
