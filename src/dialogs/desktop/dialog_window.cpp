#include "dialogs/desktop/dialog_window.hpp"

#include <chrono>

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include "dialogs/desktop/display_text.hpp"
#include "dialogs/desktop/window_frame.hpp"

namespace teeward::dialogs::desktop {

DialogWindow::DialogWindow(FrameKind frame, int x, int y, int w, int h, std::string_view caption)
    : Fl_Double_Window(x, y, w, h), frame_(frame) {
    end();
    set_text(caption);
    set_modal();
    // Esc and the close box call this; a dialog ends only as the program says.
    callback([](Fl_Widget*, void*) {});
    if (frame == FrameKind::no_caption) border(0);
}

void DialogWindow::set_text(std::string_view caption) {
    caption_ = caption;
    copy_label(title_text(caption).c_str());
}

void DialogWindow::present() {
    show();
    ask_for_frame(*this, frame_);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    while (!drawn_ && std::chrono::steady_clock::now() < deadline) Fl::wait(0.01);
}

void DialogWindow::draw() {
    Fl_Double_Window::draw();
    // Without a caption the window manager draws no frame: the dialog frame is
    // drawn inside the window, over the controls' edges.
    if (frame_ == FrameKind::no_caption) fl_draw_box(FL_UP_FRAME, 0, 0, w(), h(), color());
    drawn_ = true;
}

}  // namespace teeward::dialogs::desktop
