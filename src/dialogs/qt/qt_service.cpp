#include "dialogs/qt/qt_service.hpp"

#include <cstdlib>

#include "dialogs/qt/qt_dialog_screen.hpp"

namespace teeward::dialogs {
namespace {

bool named(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

}  // namespace

bool qt_available() { return named("DISPLAY") || named("WAYLAND_DISPLAY"); }

std::unique_ptr<Screen> make_qt_screen(const char* program) { return std::make_unique<qt::QtDialogScreen>(program); }

}  // namespace teeward::dialogs
