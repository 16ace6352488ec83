#include "dialogs/service_module.hpp"

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/shared_module.hpp"

namespace teeward::dialogs {
namespace {

// The library folder of an install, relative to the program's folder (bin); in a
// build tree the modules lie beside the program.
constexpr const char* installed_module_folder = TEEWARD_MODULE_FOLDER;

const ServiceModule* load(std::string_view file, std::string& problem) {
    const std::filesystem::path folder = platform::program_folder();
    std::filesystem::path path = folder / installed_module_folder / file;
    std::error_code error;
    if (!std::filesystem::exists(path, error)) path = folder / file;
    if (!std::filesystem::exists(path, error)) {
        problem = "its module " + std::string(file) + " is not installed beside the program or in " +
                  (folder / installed_module_folder).lexically_normal().string();
        return nullptr;
    }
    const auto* module = static_cast<const ServiceModule*>(platform::module_symbol(path, "teeward_service_module", problem));
    if (module == nullptr) return nullptr;
    if (module->interface != service_module_interface || std::strcmp(module->version, TEEWARD_VERSION) != 0) {
        problem = path.string() + " belongs to another build of the program";
        return nullptr;
    }
    return module;
}

bool display_named() {
    const char* display = std::getenv("DISPLAY");
    return display != nullptr && *display != '\0';
}

}  // namespace

std::unique_ptr<DialogService> open_interactive_service(std::string_view ui, platform::FileSystem& fs,
                                                        const char* program, std::string& problem) {
    // Without DISPLAY no display can open: the program's own choice then never
    // loads the desktop's toolkit only to find that out.
    if (TEEWARD_HAVE_DESKTOP && (ui == "desktop" || (ui.empty() && display_named()))) {
        std::string why;
        if (const ServiceModule* desktop = load(desktop_module_file, why)) {
            if (desktop->available()) return desktop->make(fs, program);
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
    return terminal->make(fs, program);
}

}  // namespace teeward::dialogs
