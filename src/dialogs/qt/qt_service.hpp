#pragma once
// The desktop's screen on Qt Widgets. This header includes no toolkit header.
#include <memory>

#include "dialogs/screen.hpp"

namespace teeward::dialogs {

// A display is named (X11 or Wayland), which the toolkit can then open.
bool qt_available();
std::unique_ptr<Screen> make_qt_screen(const char* program);

}  // namespace teeward::dialogs
