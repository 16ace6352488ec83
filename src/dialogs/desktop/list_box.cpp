#include "dialogs/desktop/list_box.hpp"

#include <FL/Fl.H>

#include "dialogs/desktop/list_order.hpp"
#include "dialogs/latin1.hpp"

namespace teeward::dialogs::desktop {

ListBox::ListBox(Origin origin, int x, int y, int w, int h, bool sorted)
    : Fl_Hold_Browser(x, y, w, h), origin_(origin), sorted_(sorted) {
    format_char(0);  // entries are shown as they are, never read as formatting
    has_scrollbar(VERTICAL);
    when(FL_WHEN_CHANGED);
    callback(changed, this);
}

void ListBox::add_entry(std::string_view text) {
    const std::size_t at = sorted_ ? sorted_position(entries_, text) : entries_.size();
    entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(at), std::string(text));
    insert(static_cast<int>(at) + 1, latin1_to_utf8(text).c_str());
    reported_ = selection();
}

std::string ListBox::entry(int index) const {
    if (index < 0 || index >= count()) return "";
    return entries_[static_cast<std::size_t>(index)];
}

void ListBox::select(int index) {
    if (index >= 0 && index < count()) {
        value(index + 1);
        make_visible(index + 1);
    } else {
        deselect();
    }
    reported_ = selection();
}

int ListBox::selection() const { return value() - 1; }

void ListBox::clear() {
    Fl_Hold_Browser::clear();
    entries_.clear();
    reported_ = -1;
}

int ListBox::handle(int event) {
    // Enter belongs to the window's default button.
    if (event == FL_KEYBOARD && (Fl::event_key() == FL_Enter || Fl::event_key() == FL_KP_Enter)) {
        return 0;
    }
    const bool second_click = event == FL_RELEASE && Fl::event_clicks() > 0 &&
                              find_item(Fl::event_y()) != nullptr;
    const int used = Fl_Hold_Browser::handle(event);
    if (second_click && selection() >= 0) origin_.command(double_click);
    return used;
}

void ListBox::changed(Fl_Widget*, void* self) {
    auto* list = static_cast<ListBox*>(self);
    const int now = list->selection();
    if (now == list->reported_) return;
    list->reported_ = now;
    if (list->on_select) list->on_select(now);
    list->origin_.command(selection_changed);
}

}  // namespace teeward::dialogs::desktop
