// The Qt screen as a module the program loads when it is chosen.
#include "dialogs/qt/qt_service.hpp"
#include "dialogs/service_module.hpp"

extern "C" const teeward::dialogs::ServiceModule teeward_service_module{
    teeward::dialogs::service_module_interface, TEEWARD_VERSION, &teeward::dialogs::qt_available,
    &teeward::dialogs::make_qt_screen};
