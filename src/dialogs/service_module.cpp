/*
 * Picks the screen for an interactive run and hands it to a DialogService. Each candidate takes
 * the same path: load its module, ask available() whether the screen can run here, and only then
 * call make. A Qt or desktop screen asked for by name that fails once tried ends the search with a
 * reason in problem, while an empty ui goes on from the desktop to the terminal.
 */
#include "dialogs/service_module.hpp"

#include <cstdlib>

#include "platform/shared_module.hpp"

namespace teeward::dialogs {
namespace {

const ServiceModule* load(std::string_view file, std::string& problem) {
    return platform::load_module<ServiceModule>(file, "its module", "teeward_service_module", service_module_interface,
                                                problem);
}

// A DISPLAY that is set but empty counts as unset.
bool display_named() {
    const char* display = std::getenv("DISPLAY");
    return display != nullptr && *display != '\0';
}

}  // namespace

std::unique_ptr<DialogService> open_interactive_service(std::string_view ui, platform::FileSystem& fs,
                                                        const char* program, std::string& problem) {
    if (TEEWARD_HAVE_QT && ui == "qt") {
        std::string why;
        const ServiceModule* qt = load(qt_module_file, why);
        if (qt == nullptr) {
            problem = "the Qt desktop service cannot be loaded: " + why;
            return nullptr;
        }
        if (!qt->available()) {
            problem = "no display can be opened for the desktop (is DISPLAY or WAYLAND_DISPLAY set?)";
            return nullptr;
        }
        return std::make_unique<DialogService>(qt->make(program), fs);
    }
    // Without DISPLAY no display can open: the program's own choice then never
    // loads the desktop's toolkit only to find that out.
    if (TEEWARD_HAVE_DESKTOP && (ui == "desktop" || (ui.empty() && display_named()))) {
        // The reason is kept apart from problem, so a desktop that fails under an empty ui leaves
        // no message behind when the terminal then opens.
        std::string why;
        if (const ServiceModule* desktop = load(desktop_module_file, why)) {
            if (desktop->available()) return std::make_unique<DialogService>(desktop->make(program), fs);
            // From here an empty why means that the module loaded but found no display; the
            // message below is chosen by that.
            why.clear();
        }
        if (ui == "desktop") {
            problem = why.empty() ? "no display can be opened for the desktop (is DISPLAY set?)"
                                  : "the desktop service cannot be loaded: " + why;
            return nullptr;
        }
    }
    if (!TEEWARD_HAVE_TERMINAL) {
        problem = "the interactive dialog service is not built in; use --ui=script for scripted runs";
        return nullptr;
    }
    const ServiceModule* terminal = load(terminal_module_file, problem);
    if (terminal == nullptr) {
        problem = "the terminal service cannot be loaded: " + problem;
        return nullptr;
    }
    if (!terminal->available()) {
        problem = "standard input and output are not a terminal; use --ui=script for scripted runs";
        return nullptr;
    }
    return std::make_unique<DialogService>(terminal->make(program), fs);
}

}  // namespace teeward::dialogs
