#pragma once
// The text-mode service. This header includes no toolkit header.
#include <memory>

#include "dialogs/dialog_service.hpp"
#include "platform/file_system.hpp"

namespace teeward::dialogs {

// Standard input and output are terminals.
bool terminal_available();
std::unique_ptr<DialogService> make_terminal_service(platform::FileSystem& fs, const char* program);

}  // namespace teeward::dialogs
