/*
 * Stacks the field and the list in one group and passes each its part of the element.
 */
#include "dialogs/desktop/combo_box.hpp"

#include <algorithm>

namespace teeward::dialogs::desktop {
namespace {

constexpr int edit_height = 24;

}  // namespace

ComboBox::ComboBox(Feed feed, Handle handle, int x, int y, int w, int h)
    : Fl_Group(x, y, w, h),
      field_(new FieldInput(feed, handle, x, y, w, edit_height)),
      list_(new EntryBrowser(feed, handle, x, y + edit_height, w, std::max(h - edit_height, 0))) {
    // The group's constructor made it current, so both widgets became its children, deleted with
    // it; later widgets stay out.
    end();
}

void ComboBox::show_state(const Element& element) {
    field_->show_field(element.field);
    list_->show_list(element.entries);
}

}  // namespace teeward::dialogs::desktop
