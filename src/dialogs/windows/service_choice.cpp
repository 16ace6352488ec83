// The program's dialogs on Windows: Windows's own windows, linked into the program
// (the terminal's and the desktop's screens are Linux's).
#include "dialogs/service_module.hpp"
#include "dialogs/windows/windows_dialog_screen.hpp"

namespace teeward::dialogs {

std::unique_ptr<DialogService> open_interactive_service(std::string_view ui, platform::FileSystem& fs, const char*,
                                                        std::string& problem) {
    if (!ui.empty() && ui != "windows") {
        problem = "the " + std::string(ui) + " dialog service is not built in on Windows; use --ui=windows or --ui=script";
        return nullptr;
    }
    return std::make_unique<DialogService>(std::make_unique<windows::WindowsDialogScreen>(), fs);
}

}  // namespace teeward::dialogs
