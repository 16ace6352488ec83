/*
 * Tests for a display by opening a connection and closing it again; the service made here opens
 * its own later, in connect().
 */
#include "dialogs/desktop/desktop_service.hpp"

#include "dialogs/desktop/desktop_dialog_service.hpp"
#include "dialogs/desktop/display_connection.hpp"

namespace teeward::dialogs {

bool desktop_available() {
    Display* display = desktop::open_display();
    if (!display) return false;
    XCloseDisplay(display);
    return true;
}

std::unique_ptr<DialogService> make_desktop_service(platform::FileSystem& fs, const char* program) {
    return std::make_unique<desktop::DesktopDialogService>(fs, program);
}

}  // namespace teeward::dialogs
