/*
 * Moves the X keyboard focus to a shown window after asking the server who holds it now.
 */
#include "dialogs/desktop/input_focus.hpp"

#include <FL/x.H>

namespace teeward::dialogs::desktop {

void give_input_focus(Fl_Window& window) {
    if (!fl_display || !window.shown()) return;
    const Window xid = fl_xid(&window);
    XWindowAttributes attributes{};
    // X answers XSetInputFocus on a window that is not viewable with a BadMatch error, so the map
    // state is checked first.
    if (!XGetWindowAttributes(fl_display, xid, &attributes) || attributes.map_state != IsViewable) return;
    Window focus = None;
    int revert = 0;
    XGetInputFocus(fl_display, &focus, &revert);
    const bool ours_or_nobodys = focus == None || focus == PointerRoot ||
                                 focus == RootWindow(fl_display, fl_screen) || fl_find(focus) != nullptr;
    if (ours_or_nobodys && focus != xid) XSetInputFocus(fl_display, xid, RevertToParent, CurrentTime);
}

}  // namespace teeward::dialogs::desktop
