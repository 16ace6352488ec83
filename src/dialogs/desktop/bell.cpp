#include "dialogs/desktop/bell.hpp"

#include <FL/x.H>

namespace teeward::dialogs::desktop {
namespace {

bool refused = false;
int note_refusal(Display*, XErrorEvent*) {
    refused = true;
    return 0;
}

void set_bell(Display* display, int pitch, int duration) {
    XKeyboardControl control{};
    control.bell_pitch = pitch;
    control.bell_duration = duration;
    XChangeKeyboardControl(display, KBBellPitch | KBBellDuration, &control);
}

}  // namespace

std::chrono::milliseconds ring_bell() {
    Display* display = fl_display;
    if (!display) return std::chrono::milliseconds(0);
    XKeyboardState saved{};
    XGetKeyboardControl(display, &saved);
    // A display may refuse the change; the bell then rings as it is set.
    XSync(display, False);
    refused = false;
    auto* previous = XSetErrorHandler(note_refusal);
    set_bell(display, bell_pitch_hz, static_cast<int>(bell_duration.count()));
    XBell(display, 0);
    // The server rings with the settings in force when it takes the bell request.
    set_bell(display, static_cast<int>(saved.bell_pitch), static_cast<int>(saved.bell_duration));
    XSync(display, False);
    XSetErrorHandler(previous);
    return refused ? std::chrono::milliseconds(saved.bell_duration) : bell_duration;
}

}  // namespace teeward::dialogs::desktop
