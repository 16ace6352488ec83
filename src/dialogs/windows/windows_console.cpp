/*
 * Passes writes on to standard output and, without a console, also gathers them as the prompt for
 * the input box that read_line opens next.
 */
#include "dialogs/windows/windows_console.hpp"

#include "dialogs/procedures.hpp"

namespace teeward::dialogs::windows {

void WindowsConsole::write(std::string_view text) {
    standard_.write(text);
    if (!console_) prompt_ += text;
}

std::string WindowsConsole::read_line() {
    if (console_) return standard_.read_line();
    Dialogs dialogs(service_);
    std::string line = dialogs.text_input_box_without_cancel(prompt_, "");
    prompt_.clear();
    return line;
}

}  // namespace teeward::dialogs::windows
