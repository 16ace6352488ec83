#pragma once
// The set's course list in a list window, to choose one of its courses: at score
// entry, where the chosen course's rating and slope are offered to the course
// questions, and in the File Modification Menu's course list, to change or delete
// one. The window is the game list's (dialogs::create_list_window), Ok and Cancel
// under the list.
#include <string>
#include <string_view>

#include "database/course_list.hpp"
#include "session/context.hpp"

namespace teeward::players {

// "Pine Hills, White: rating 71.2, slope 125, par 72"; without a tee "Pine Hills: ...".
std::string course_line(const database::Course& course);

// The index of the course chosen (Ok, or a double click on its line), or -1 on
// Cancel; the list is not empty. The prompt stands under the buttons.
int choose_course(session::Context& ctx, std::string_view caption, std::string_view prompt);

}  // namespace teeward::players
