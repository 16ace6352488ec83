#include "dialogs/desktop/combo_box.hpp"

#include <algorithm>

#include <FL/Fl.H>

namespace teeward::dialogs::desktop {
namespace {

constexpr int edit_height = 24;

bool is_enter() { return Fl::event_key() == FL_Enter || Fl::event_key() == FL_KP_Enter; }

}  // namespace

ComboBox::ComboBox(Origin origin, int x, int y, int w, int h)
    : Fl_Group(x, y, w, h),
      edit_(new Fl_Input(x, y, w, edit_height)),
      list_(new ListBox(origin, x, y + edit_height, w, std::max(h - edit_height, 0), false)),
      text_(*edit_) {
    end();
    list_->on_select = [this](int index) { text_.set(list_->entry(index)); };
}

int ComboBox::handle(int event) {
    // A group takes Enter from the edit field inside it when no child wants it;
    // neither part of a combo box does, and Enter is the window's default button's.
    if (event == FL_SHORTCUT && is_enter()) return 0;
    return Fl_Group::handle(event);
}

void ComboBox::take_focus() {
    edit_->take_focus();
    text_.reselect();
}

void ComboBox::select(int index) {
    list_->select(index);
    text_.set(list_->entry(list_->selection()));
}

void ComboBox::clear() {
    list_->clear();
    text_.set("");
}

}  // namespace teeward::dialogs::desktop
