#include "dialogs/terminal/terminal_service.hpp"

#include <unistd.h>

#include "dialogs/terminal/terminal_dialog_service.hpp"

namespace teeward::dialogs {

// Without a terminal the toolkit would wait for answers that never come.
bool terminal_available() { return isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) == 1; }

std::unique_ptr<DialogService> make_terminal_service(platform::FileSystem& fs, const char* program) {
    return std::make_unique<terminal::TerminalDialogService>(fs, program);
}

}  // namespace teeward::dialogs
