#pragma once
// Answers that a question accepts but that are seldom right: a gross score over
// 200, a course rating outside 50 to 90, a course slope outside 55 to 155. Each is
// confirmed once, the question naming the usual range; true to keep the answer
// (also for every answer within the range), false to ask the question again.
#include <cstdint>

#include "dialogs/procedures.hpp"

namespace teeward::players {

bool gross_score_confirmed(dialogs::Dialogs& ui, std::int16_t score);
bool course_rating_confirmed(dialogs::Dialogs& ui, float rating);
bool course_slope_confirmed(dialogs::Dialogs& ui, float slope);

}  // namespace teeward::players
