#pragma once
// The error handler's text console for a screen without one of its own (windows
// started from a desktop menu): what the program writes still goes to standard
// output, and a line is asked for in an input box showing the text written since
// the last line read.
#include <string>

#include "platform/console.hpp"

namespace teeward::dialogs {

class DialogService;

class InputBoxConsole final : public platform::Console {
public:
    explicit InputBoxConsole(DialogService& service) : service_(service) {}
    void write(std::string_view text) override;
    std::string read_line() override;

private:
    DialogService& service_;
    platform::StandardConsole standard_;
    std::string prompt_;  // written since the last line read
};

}  // namespace teeward::dialogs
