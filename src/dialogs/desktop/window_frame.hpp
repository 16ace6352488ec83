#pragma once
// The frame kinds as window manager hints.
#include <FL/Fl_Window.H>

#include "dialogs/dialog_types.hpp"

namespace teeward::dialogs::desktop {

// Asks the window manager for the frame; the window must be shown. Managers that
// read no such hints draw their usual frame.
void ask_for_frame(Fl_Window& window, FrameKind frame);

}  // namespace teeward::dialogs::desktop
