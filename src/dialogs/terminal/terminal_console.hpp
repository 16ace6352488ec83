#pragma once
// The error handler's text console in the terminal: the full screen gives way to
// the normal screen, where the text is written and a line is read with the
// terminal's own line editing. The full screen comes back at the next window.
#include <string>
#include <string_view>

#include "dialogs/terminal/terminal_screen.hpp"
#include "platform/console.hpp"

namespace teeward::dialogs::terminal {

class TerminalConsole final : public platform::Console {
public:
    explicit TerminalConsole(TerminalScreen& screen) : screen_(screen) {}

    void write(std::string_view text) override;
    std::string read_line() override;

private:
    TerminalScreen& screen_;
};

}  // namespace teeward::dialogs::terminal
