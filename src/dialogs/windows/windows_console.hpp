#pragma once
// The error handler's text console for a program in Windows's windows: the console
// it was started from when there is one; otherwise what the program writes still
// goes to standard output, and a line is asked for in an input box showing the text
// written since the last line read.
#include <string>

#include "dialogs/dialog_service.hpp"
#include "platform/console.hpp"

namespace teeward::dialogs::windows {

class WindowsConsole final : public platform::Console {
public:
    explicit WindowsConsole(DialogService& service) : service_(service) {}
    // Whether standard input and output are a console, told once it is known
    // whether the program keeps the console it was started with.
    void use_console(bool console) { console_ = console; }
    void write(std::string_view text) override;
    std::string read_line() override;

private:
    DialogService& service_;
    bool console_ = false;
    platform::StandardConsole standard_;
    std::string prompt_;  // written since the last line read
};

}  // namespace teeward::dialogs::windows
