#pragma once
// The desktop's screen on Qt Widgets. This header includes no toolkit header.
#include <memory>

#include "dialogs/screen.hpp"

namespace teeward::dialogs {

// A Wayland display is named, or an X display opens.
bool qt_available();
std::unique_ptr<Screen> make_qt_screen(const char* program);

}  // namespace teeward::dialogs
