#include "dialogs/qt/qt_service.hpp"

#include <chrono>
#include <cstdlib>
#include <thread>

#include <xcb/xcb.h>

#include "dialogs/qt/qt_dialog_screen.hpp"

namespace teeward::dialogs {
namespace {

bool named(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

// Qt ends the process when its display cannot be reached, so an X display is
// tried here first, and the program tells the user instead. A busy server may
// refuse a connection for a moment: it is tried a few times, as the FLTK
// desktop does.
bool x_display_opens() {
    constexpr int attempts = 4;
    for (int attempt = 1;; ++attempt) {
        xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
        const bool opens = xcb_connection_has_error(connection) == 0;
        xcb_disconnect(connection);
        if (opens) return true;
        if (attempt == attempts) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

}  // namespace

bool qt_available() {
    if (named("WAYLAND_DISPLAY")) return true;
    return named("DISPLAY") && x_display_opens();
}

std::unique_ptr<Screen> make_qt_screen(const char* program) { return std::make_unique<qt::QtDialogScreen>(program); }

}  // namespace teeward::dialogs
