#pragma once
// The terminal's and the desktop's screens are modules of their own, loaded only when one
// is chosen, so that a run that needs neither (the scripted service, the report
// command) never loads a toolkit. Each module defines one ServiceModule named
// teeward_service_module (terminal_module.cpp, desktop_module.cpp).
#include <memory>
#include <string>
#include <string_view>

#include "dialogs/dialog_service.hpp"
#include "dialogs/screen.hpp"
#include "platform/file_system.hpp"

namespace teeward::dialogs {

// Changed whenever ServiceModule or the classes it hands over change, so that a
// module left from another build is refused instead of called.
inline constexpr int service_module_interface = 2;

struct ServiceModule {
    int interface;            // service_module_interface of the module's build
    const char* version;      // the program version of the module's build
    bool (*available)();      // the screen can run here (a terminal, a display)
    std::unique_ptr<Screen> (*make)(const char* program);
};

// The files the modules are built as, found beside the program or in the
// install's library folder relative to it.
inline constexpr std::string_view terminal_module_file = "teeward-terminal.so";
inline constexpr std::string_view desktop_module_file = "teeward-desktop.so";
inline constexpr std::string_view qt_module_file = "teeward-qt.so";

// The dialogs for a --ui answer ("terminal", "desktop", "qt", or empty: the desktop when
// a display opens, else the terminal); nullptr with the reason, one line for the
// user, in problem.
std::unique_ptr<DialogService> open_interactive_service(std::string_view ui, platform::FileSystem& fs,
                                                        const char* program, std::string& problem);

}  // namespace teeward::dialogs
