/*
 * Text written goes to standard output and also gathers in prompt_, which read_line shows in its
 * input box and then empties.
 */
#include "dialogs/input_box_console.hpp"

#include "dialogs/procedures.hpp"

namespace teeward::dialogs {

void InputBoxConsole::write(std::string_view text) {
    standard_.write(text);
    prompt_ += text;
}

std::string InputBoxConsole::read_line() {
    Dialogs dialogs(service_);
    std::string line = dialogs.text_input_box_without_cancel(prompt_, "");
    prompt_.clear();
    return line;
}

}  // namespace teeward::dialogs
