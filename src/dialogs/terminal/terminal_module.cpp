// The terminal's screen as a module the program loads when it is chosen.
#include "dialogs/service_module.hpp"
#include "dialogs/terminal/terminal_service.hpp"

extern "C" const teeward::dialogs::ServiceModule teeward_service_module{
    teeward::dialogs::service_module_interface, TEEWARD_VERSION, &teeward::dialogs::terminal_available,
    &teeward::dialogs::make_terminal_screen};
