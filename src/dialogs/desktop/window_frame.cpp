#include "dialogs/desktop/window_frame.hpp"

#include <FL/x.H>

namespace teeward::dialogs::desktop {
namespace {

// The Motif window manager hints, which most window managers read.
constexpr long hint_functions = 1;
constexpr long hint_decorations = 2;
constexpr long function_move = 4;
constexpr long function_minimize = 8;
constexpr long function_close = 32;
constexpr long decor_border = 2;
constexpr long decor_title = 8;
constexpr long decor_menu = 16;
constexpr long decor_minimize = 32;

}  // namespace

void ask_for_frame(Fl_Window& window, FrameKind frame) {
    // A window without caption has border(0), for which the toolkit sets the hints.
    if (frame == FrameKind::no_caption || !window.shown()) return;
    long hints[5] = {hint_functions | hint_decorations, function_move, decor_border | decor_title, 0, 0};
    if (frame == FrameKind::caption_system_menu) {
        hints[1] |= function_minimize | function_close;
        hints[2] |= decor_menu | decor_minimize;
    }
    const Atom atom = XInternAtom(fl_display, "_MOTIF_WM_HINTS", False);
    XChangeProperty(fl_display, fl_xid(&window), atom, atom, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(hints), 5);
}

}  // namespace teeward::dialogs::desktop
