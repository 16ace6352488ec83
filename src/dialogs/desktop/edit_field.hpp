#pragma once
// A one-line edit field that scrolls sideways. Enter in it is a key event, which
// is how the input box learns that its answer is complete.
#include <FL/Fl_Input.H>

#include "dialogs/desktop/control.hpp"
#include "dialogs/desktop/event_queue.hpp"
#include "dialogs/latin1.hpp"

namespace teeward::dialogs::desktop {

// The program's text in an Fl_Input, with the selection the program asked for.
// The field holds UTF-8; the program's bytes are Latin-1 characters.
class InputText {
public:
    explicit InputText(Fl_Input& input) : input_(input) {}
    Latin1Text get() const;
    void set(std::string_view text);
    void select(int first, int last);
    void reselect();  // the last selection asked for, after the focus moved in

private:
    Fl_Input& input_;
    int first_ = 0;
    int last_ = 0;
};

class EditField final : public Fl_Input, public Control, public EditText {
public:
    EditField(Origin origin, int x, int y, int w, int h);
    Fl_Widget& widget() override { return *this; }
    std::string text() const override { return text_.get().bytes; }
    void set_text(std::string_view text) override { text_.set(text); }
    void take_focus() override;
    void select_text(int first, int last) override { text_.select(first, last); }
    std::optional<char32_t> character_without_byte() const override { return text_.get().without_byte; }

private:
    static void entered(Fl_Widget*, void* self);

    Origin origin_;
    InputText text_;
};

}  // namespace teeward::dialogs::desktop
