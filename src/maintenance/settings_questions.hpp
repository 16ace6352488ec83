#pragma once
// The questions for the set's settings; none of them can be cancelled. The course
// questions are declared with the menu.
#include "session/context.hpp"

namespace teeward::maintenance {

void page_heading_question(session::Context& ctx);
void handicap_percentage_question(session::Context& ctx);

}  // namespace teeward::maintenance
