#include "dialogs/desktop/edit_field.hpp"

#include <FL/Fl.H>

#include "dialogs/desktop/display_text.hpp"

namespace teeward::dialogs::desktop {

FieldInput::FieldInput(Feed feed, Handle handle, int x, int y, int w, int h)
    : Fl_Input(x, y, w, h), feed_(std::move(feed)), handle_(handle) {}

void FieldInput::show_field(const EditText& field) {
    if (field.characters() != shown_ || value() == nullptr) {
        shown_ = field.characters();
        value(field_utf8(shown_).c_str());
    }
    // The cursor stands where the model has it: at the start of an offered answer,
    // which is therefore shown from its start.
    position(field_offset(shown_, field.cursor()), field_offset(shown_, field.anchor()));
}

int FieldInput::handle(int event) {
    switch (event) {
        case FL_PUSH: {
            if (Fl::event_button() != FL_LEFT_MOUSE) return 1;
            Fl_Input::handle(event);  // finds the character under the pointer
            feed_(ClickField{handle_, field_index(value(), position()), Fl::event_clicks() > 0});
            return 1;
        }
        case FL_DRAG:
        case FL_RELEASE:
        case FL_PASTE: return 1;
        case FL_DND_ENTER:
        case FL_DND_DRAG:
        case FL_DND_RELEASE: return 0;  // no drops either
        default: return Fl_Input::handle(event);
    }
}

}  // namespace teeward::dialogs::desktop
