#include "dialogs/desktop/combo_box.hpp"

#include <algorithm>

namespace teeward::dialogs::desktop {
namespace {
constexpr int edit_height = 24;
}

ComboBox::ComboBox(Origin origin, int x, int y, int w, int h)
    : Fl_Group(x, y, w, h),
      edit_(new Fl_Input(x, y, w, edit_height)),
      list_(new ListBox(origin, x, y + edit_height, w, std::max(h - edit_height, 0), false)),
      text_(*edit_) {
    end();
    list_->on_select = [this](int index) { text_.set(list_->entry(index)); };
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
