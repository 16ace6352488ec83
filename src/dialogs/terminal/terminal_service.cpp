#include "dialogs/terminal/terminal_service.hpp"

#include <unistd.h>

#include "dialogs/terminal/terminal_dialog_screen.hpp"

namespace teeward::dialogs {

// Without a terminal the toolkit would wait for answers that never come.
bool terminal_available() { return isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) == 1; }

std::unique_ptr<Screen> make_terminal_screen(const char* program) {
    return std::make_unique<terminal::TerminalDialogScreen>(program);
}

}  // namespace teeward::dialogs
