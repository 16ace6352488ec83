#pragma once
// The program's dialogs in Windows's own windows: the program's screen is one main
// window (main_window.hpp), and every window, control and message box of the dialog
// model is a real window with standard controls owned by it (native_window.hpp).
// Keys and clicks go to the model.
#include <map>
#include <memory>

#include "dialogs/screen.hpp"
#include "dialogs/windows/main_window.hpp"
#include "dialogs/windows/native_window.hpp"

namespace teeward::dialogs::windows {

class WindowsDialogScreen final : public Screen {
public:
    ~WindowsDialogScreen() override;

    bool open(DialogModel& model) override;
    void close() override {
        close_all();
        main_.reset();
        connected_ = false;
    }
    // Brings the windows on the screen up to the model: new ones made and shown,
    // gone ones closed once the next one is up, the one on top enabled with the
    // focus; then hands every waiting message to its window.
    void draw(DialogModel& model) override;
    void wait_for_input(DialogModel&) override { pump(poll_wait_milliseconds); }
    void beep() override;
    // The console the program was started from, when it keeps one.
    platform::Console* console() override { return console_ ? &standard_ : nullptr; }
    void finish(int, std::string_view) override {
        close_all();
        main_.reset();
    }

private:
    // How long an empty poll waits for the user before it returns nothing.
    static constexpr DWORD poll_wait_milliseconds = 250;

    void show_model(DialogModel& model);
    // Hands every waiting message to its window; waits up to the time for one first.
    void pump(DWORD wait_milliseconds);
    void close_all();

    bool console_ = false;
    platform::StandardConsole standard_;
    Fonts fonts_;
    std::unique_ptr<MainWindow> main_;  // declared before the windows it owns, so it goes after them
    std::map<Handle, std::unique_ptr<NativeWindow>> windows_;
    std::uint64_t shown_revision_ = 0;
    bool connected_ = false;
};

}  // namespace teeward::dialogs::windows
