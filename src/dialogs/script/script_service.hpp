#pragma once
// The scripted service: shows nothing, takes the user's actions from a script and
// writes every window, control, message box and beep to a JSON Lines transcript.
#include <iosfwd>
#include <memory>

#include "dialogs/dialog_service.hpp"
#include "platform/file_system.hpp"

namespace teeward::dialogs {

std::unique_ptr<DialogService> make_script_service(platform::FileSystem& fs, std::istream& script,
                                                   std::ostream& transcript);

}  // namespace teeward::dialogs
