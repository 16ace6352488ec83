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
    int outcome = no_cancel;
    std::string line = dialogs.text_input_box(prompt_, "", outcome);
    prompt_.clear();
    return line;
}

}  // namespace teeward::dialogs::windows
