#pragma once
#include "session/context.hpp"

namespace teeward::maintenance {

// "Course rating?" and "Course slope?" for the set's defaults (also the last step
// of setting up a new set).
// The default course rating and slope; with offer_course_list, the rating's
// question also offers the course list ("Course &list"), and asks again after it.
void course_questions(session::Context& ctx, bool offer_course_list = false);
// The entry checks (page heading, handicap percentage) and the menu; leaving it
// recomputes the low-score records and saves the whole set. Expects a set with
// capacities (the new-file set-up runs before, in the shell).
void file_modification_menu(session::Context& ctx);

}  // namespace teeward::maintenance
