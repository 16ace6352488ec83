/*
 * Gives two toolkit button classes the same behaviour as a control: a press feeds ClickButton with
 * the button's handle, and show_state copies a changed caption into the label.
 */
#pragma once
// A push button; the default button carries the return arrow. A click is the
// model's to act on.
#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Return_Button.H>

#include "dialogs/desktop/control.hpp"
#include "dialogs/desktop/display_text.hpp"

namespace teeward::dialogs::desktop {

template <class Button>
class ButtonControl final : public Button, public Control {
public:
    ButtonControl(Feed feed, Handle handle, int x, int y, int w, int h)
        : Button(x, y, w, h), feed_(std::move(feed)), handle_(handle) {
        // The pointer travels as void* and is cast back to ButtonControl in pressed, so it must be
        // passed as exactly this type, not as one of the bases.
        Button::callback(pressed, this);
    }

    Fl_Widget& widget() override { return *this; }
    void show_state(const Element& element) override {
        // An empty first caption equals the initial caption_; the missing label then tells that
        // nothing was set yet.
        if (element.text == caption_ && Button::label() != nullptr) return;
        caption_ = element.text;
        Button::copy_label(caption_text(caption_).c_str());
    }

private:
    static void pressed(Fl_Widget*, void* self) {
        auto* button = static_cast<ButtonControl*>(self);
        button->feed_(ClickButton{button->handle_});
    }

    Feed feed_;
    Handle handle_;
    std::string caption_;
};

using PushButton = ButtonControl<Fl_Button>;
using DefaultButton = ButtonControl<Fl_Return_Button>;

}  // namespace teeward::dialogs::desktop
