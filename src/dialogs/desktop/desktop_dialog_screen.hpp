#pragma once
// The program's dialogs on the desktop: every window, control and message box of the
// dialog model is a real window of the display at the program's pixel positions and
// sizes. Keys and clicks go to the model.
#include <map>
#include <string>

#include "dialogs/desktop/desktop_keys.hpp"
#include "dialogs/desktop/dialog_window.hpp"
#include "dialogs/screen.hpp"

namespace teeward::dialogs::desktop {

class DesktopDialogScreen final : public Screen {
public:
    explicit DesktopDialogScreen(const char* program);
    ~DesktopDialogScreen() override;

    bool open(DialogModel& model) override;
    void close() override;
    // Brings the windows on the display up to the model: new ones made and shown,
    // gone ones closed, the one on top raised with the keyboard focus.
    void draw(DialogModel& model) override;
    void wait_for_input(DialogModel& model) override;
    void beep() override;
    // The terminal the program was started from, if any.
    platform::Console* console() override { return terminal_ ? &standard_ : nullptr; }
    void finish(int status, std::string_view reason) override;

private:
    void feed_key(const KeyStroke& press);
    void copy_selection();
    void close_all();

    const char* program_;
    DialogModel* model_ = nullptr;  // the one shown, which keys go to
    bool terminal_;
    platform::StandardConsole standard_;
    std::map<Handle, DialogWindow*> windows_;
    Handle top_ = 0;
    std::uint64_t shown_revision_ = 0;
    bool connected_ = false;
};

}  // namespace teeward::dialogs::desktop
