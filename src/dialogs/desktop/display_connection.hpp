#pragma once
// The connection to the display named by DISPLAY.
#include <X11/Xlib.h>

namespace teeward::dialogs::desktop {

// The display, or nullptr when it cannot be opened. A busy display server now
// and then refuses a connection that succeeds a moment later, so a refused one
// is tried again a few times before giving up.
Display* open_display();

}  // namespace teeward::dialogs::desktop
