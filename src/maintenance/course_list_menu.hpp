#pragma once
// The set's course list, kept in the File Modification Menu's course settings (the
// "Course list" button of the rating's question): its courses added, changed and deleted (name,
// tee, course rating, slope, par), the playing conditions (PCC) of a day, and the
// allowance of the playing handicap. Nothing here is saved at once: the set is
// saved as one when the File Modification Menu is left, its course list with it.
#include "session/context.hpp"

namespace teeward::maintenance {

void course_list_menu(session::Context& ctx);

}  // namespace teeward::maintenance
