#pragma once
// A push button; the default button is the one Enter presses anywhere in its window.
#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Return_Button.H>

#include "dialogs/desktop/control.hpp"
#include "dialogs/desktop/display_text.hpp"
#include "dialogs/desktop/event_queue.hpp"

namespace teeward::dialogs::desktop {

template <class Button>
class ButtonControl final : public Button, public Control {
public:
    ButtonControl(Origin origin, int x, int y, int w, int h, std::string_view caption)
        : Button(x, y, w, h), origin_(origin) {
        set_text(caption);
        Button::callback(pressed, this);
    }

    Fl_Widget& widget() override { return *this; }
    std::string text() const override { return caption_; }
    void set_text(std::string_view caption) override {
        caption_ = caption;
        Button::copy_label(caption_text(caption).c_str());
    }

    int handle(int event) override {
        // Enter presses the focused button, as Space does.
        if (event == FL_KEYBOARD && Fl::focus() == this &&
            (Fl::event_key() == FL_Enter || Fl::event_key() == FL_KP_Enter)) {
            Button::do_callback();
            return 1;
        }
        return Button::handle(event);
    }

private:
    static void pressed(Fl_Widget*, void* self) { static_cast<ButtonControl*>(self)->origin_.command(); }

    Origin origin_;
    std::string caption_;
};

using PushButton = ButtonControl<Fl_Button>;
using DefaultButton = ButtonControl<Fl_Return_Button>;

}  // namespace teeward::dialogs::desktop
