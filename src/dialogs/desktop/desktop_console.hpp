#pragma once
// The error handler's text console for a program on the desktop: the terminal
// it was started from when there is one; otherwise what the program writes still
// goes to standard output, and a line is asked for in an input box showing the
// text written since the last line read.
#include <string>

#include "dialogs/dialog_service.hpp"
#include "platform/console.hpp"

namespace teeward::dialogs::desktop {

class DesktopConsole final : public platform::Console {
public:
    explicit DesktopConsole(DialogService& service);
    void write(std::string_view text) override;
    std::string read_line() override;

private:
    DialogService& service_;
    bool terminal_;
    platform::StandardConsole standard_;
    std::string prompt_;  // written since the last line read
};

}  // namespace teeward::dialogs::desktop
