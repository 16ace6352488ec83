#pragma once
// The program's dialogs on the terminal. Each window of the dialog model is drawn in
// cells (window_view.hpp) once it is whole: when the program waits in it, or when it
// holds texts alone (the please-wait notice), and again where it changes or when the
// terminal changes size. Keys and clicks go to the model.
#include <cstdint>
#include <map>
#include <memory>

#include "dialogs/screen.hpp"
#include "dialogs/terminal/cell_layout.hpp"
#include "dialogs/terminal/terminal_console.hpp"
#include "dialogs/terminal/terminal_screen.hpp"

namespace teeward::dialogs::terminal {

class WindowView;

class TerminalDialogScreen final : public Screen {
public:
    explicit TerminalDialogScreen(const char* program);
    ~TerminalDialogScreen() override;

    bool open(DialogModel& model) override {
        start(model);
        return true;
    }
    void close() override;
    // Brings every window's widgets up to the model and draws what changed.
    void draw(DialogModel& model) override;
    void wait_for_input(DialogModel& model) override {
        start(model);
        screen_.handle_input(wait_ms);
    }
    void beep() override { screen_.beep(); }
    platform::Console* console() override { return &console_; }
    void finish(int status, std::string_view reason) override;

private:
    static constexpr int wait_ms = 100;  // the longest one wait for input lasts

    void start(DialogModel& model);
    void take_key(std::uint32_t key);
    void make_top_modal(const DialogModel& model);
    void close_all();

    DialogModel* model_ = nullptr;  // the one drawn, which keys go to
    TerminalScreen screen_;
    TerminalConsole console_;
    std::map<Handle, std::unique_ptr<WindowView>> views_;
    std::uint64_t drawn_revision_ = 0;
    ScreenSize drawn_for_{};
    Handle modal_ = 0;
};

}  // namespace teeward::dialogs::terminal
