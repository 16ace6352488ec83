#include "dialogs/desktop/desktop_service.hpp"

#include "dialogs/desktop/desktop_dialog_screen.hpp"
#include "dialogs/desktop/display_connection.hpp"

namespace teeward::dialogs {

bool desktop_available() {
    Display* display = desktop::open_display();
    if (!display) return false;
    XCloseDisplay(display);
    return true;
}

std::unique_ptr<Screen> make_desktop_screen(const char* program) {
    return std::make_unique<desktop::DesktopDialogScreen>(program);
}

}  // namespace teeward::dialogs
