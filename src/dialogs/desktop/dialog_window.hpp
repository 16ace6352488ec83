#pragma once
// A dialog window at the program's screen position, its size the inside of its
// frame. It stays on top of the windows before it and takes every event while
// it is there; neither Esc nor the close box ends it.
#include <FL/Fl_Double_Window.H>

#include "dialogs/desktop/control.hpp"
#include "dialogs/dialog_service.hpp"

namespace teeward::dialogs::desktop {

class DialogWindow final : public Fl_Double_Window, public Control {
public:
    DialogWindow(FrameKind frame, int x, int y, int w, int h, std::string_view caption);

    Fl_Widget& widget() override { return *this; }
    std::string text() const override { return caption_; }
    void set_text(std::string_view caption) override;

    // Maps the window with its frame and waits, briefly, until it is drawn, so
    // that a notice is on the screen before the work it announces.
    void present();
    void draw() override;

    // The control that had the focus, to give it back when this window is on
    // top again.
    Control* focus = nullptr;

private:
    FrameKind frame_;
    std::string caption_;
    bool drawn_ = false;
};

}  // namespace teeward::dialogs::desktop
