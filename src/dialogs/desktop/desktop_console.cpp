/*
 * Decides once, at construction, between the terminal and an input box; standard input and
 * standard output must both be terminals to avoid the box.
 */
#include "dialogs/desktop/desktop_console.hpp"

#include <unistd.h>

#include "dialogs/procedures.hpp"

namespace teeward::dialogs::desktop {

DesktopConsole::DesktopConsole(DialogService& service)
    : service_(service), terminal_(isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) == 1) {}

void DesktopConsole::write(std::string_view text) {
    standard_.write(text);
    // Only the input box needs this copy.
    if (!terminal_) prompt_ += text;
}

std::string DesktopConsole::read_line() {
    if (terminal_) return standard_.read_line();
    Dialogs dialogs(service_);
    std::string line = dialogs.text_input_box_without_cancel(prompt_, "");
    prompt_.clear();
    return line;
}

}  // namespace teeward::dialogs::desktop
