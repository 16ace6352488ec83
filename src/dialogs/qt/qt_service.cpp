#include "dialogs/qt/qt_service.hpp"

#include <cstdlib>

#include <xcb/xcb.h>

#include "dialogs/qt/qt_dialog_screen.hpp"

namespace teeward::dialogs {
namespace {

bool named(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

// Qt ends the process when its display cannot be reached, so an X display is
// tried here first, and the program tells the user instead.
bool x_display_opens() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool opens = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return opens;
}

}  // namespace

bool qt_available() {
    if (named("WAYLAND_DISPLAY")) return true;
    return named("DISPLAY") && x_display_opens();
}

std::unique_ptr<Screen> make_qt_screen(const char* program) { return std::make_unique<qt::QtDialogScreen>(program); }

}  // namespace teeward::dialogs
