#pragma once
// A one-line edit field that scrolls sideways, showing its element's characters,
// cursor and selection as the dialog model has them. A click is the model's to act
// on; the mouse never selects or pastes behind its back.
#include <FL/Fl_Input.H>

#include "dialogs/desktop/control.hpp"

namespace teeward::dialogs::desktop {

// The toolkit's input, showing a field of the model.
class FieldInput : public Fl_Input {
public:
    FieldInput(Feed feed, Handle handle, int x, int y, int w, int h);
    void show_field(const EditText& field);
    int handle(int event) override;

private:
    Feed feed_;
    Handle handle_;
    std::u32string shown_;
};

class EditField final : public FieldInput, public Control {
public:
    EditField(Feed feed, Handle handle, int x, int y, int w, int h) : FieldInput(std::move(feed), handle, x, y, w, h) {}
    Fl_Widget& widget() override { return *this; }
    void show_state(const Element& element) override { show_field(element.field); }
};

}  // namespace teeward::dialogs::desktop
