#pragma once
// The scripted service: shows nothing, takes the user's actions from a script and
// writes every window, control, message box and beep to a JSON Lines transcript.
// Its windows and controls are those of the dialog model every service shares
// (dialogs/dialog_model.hpp), and an action goes to the model as a user's would.
#include <iosfwd>
#include <memory>

#include "dialogs/dialog_service.hpp"
#include "platform/file_system.hpp"

namespace teeward::dialogs {

std::unique_ptr<DialogService> make_script_service(platform::FileSystem& fs, std::istream& script,
                                                   std::ostream& transcript);

}  // namespace teeward::dialogs
