#pragma once
// The scripted service: the program's dialog operations over a screen that shows
// nothing and takes the user's actions from a script (script_screen.hpp), with every
// window, control, message box and beep written to a JSON Lines transcript
// (transcript_observer.hpp).
#include <iosfwd>
#include <memory>

#include "dialogs/dialog_service.hpp"
#include "platform/file_system.hpp"

namespace teeward::dialogs {

std::unique_ptr<DialogService> make_script_service(platform::FileSystem& fs, std::istream& script,
                                                   std::ostream& transcript);

}  // namespace teeward::dialogs
