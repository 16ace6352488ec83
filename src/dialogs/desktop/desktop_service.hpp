#pragma once
// The desktop service. This header includes no toolkit header.
#include <memory>

#include "dialogs/dialog_service.hpp"
#include "platform/file_system.hpp"

namespace teeward::dialogs {

// A display can be opened.
bool desktop_available();
std::unique_ptr<DialogService> make_desktop_service(platform::FileSystem& fs, const char* program);

}  // namespace teeward::dialogs
