#include "dialogs/desktop/edit_field.hpp"

#include "dialogs/desktop/display_text.hpp"

namespace teeward::dialogs::desktop {

Latin1Text InputText::get() const {
    const char* value = input_.value();
    return latin1_from_utf8(value ? value : "");
}

void InputText::set(std::string_view text) {
    input_.value(latin1_to_utf8(text).c_str());
    first_ = last_ = 0;
}

void InputText::select(int first, int last) {
    const std::string current = get().bytes;
    first_ = utf8_offset(current, first);
    last_ = utf8_offset(current, last);
    reselect();
}

void InputText::reselect() {
    // The cursor stands at the end of the range, as the selection was asked for.
    input_.position(last_, first_);
}

EditField::EditField(Origin origin, int x, int y, int w, int h)
    : Fl_Input(x, y, w, h), origin_(origin), text_(*this) {
    when(FL_WHEN_ENTER_KEY_ALWAYS);
    callback(entered, this);
}

void EditField::take_focus() {
    // The toolkit places the cursor its own way when the focus comes in.
    Fl_Input::take_focus();
    text_.reselect();
}

void EditField::entered(Fl_Widget*, void* self) {
    static_cast<EditField*>(self)->origin_.key(enter_key);
}

}  // namespace teeward::dialogs::desktop
