#pragma once
// The desktop's screen for the dialogs. This header includes no toolkit header.
#include <memory>

#include "dialogs/screen.hpp"

namespace teeward::dialogs {

// A display can be opened.
bool desktop_available();
std::unique_ptr<Screen> make_desktop_screen(const char* program);

}  // namespace teeward::dialogs
