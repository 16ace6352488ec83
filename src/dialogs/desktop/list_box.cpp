#include "dialogs/desktop/list_box.hpp"

#include <algorithm>

#include <FL/Fl.H>

#include "text/latin1.hpp"

namespace teeward::dialogs::desktop {

EntryBrowser::EntryBrowser(Feed feed, Handle handle, int x, int y, int w, int h)
    : Fl_Hold_Browser(x, y, w, h), feed_(std::move(feed)), handle_(handle) {
    format_char(0);  // entries are shown as they are, never read as formatting
    has_scrollbar(VERTICAL);
}

void EntryBrowser::show_list(const ListEntries& list) {
    std::vector<std::string> lines;
    lines.reserve(list.all().size());
    for (const auto& entry : list.all()) lines.push_back(text::latin1_to_utf8(entry));
    show_list(list, std::move(lines));
}

void EntryBrowser::show_list(const ListEntries& list, std::vector<std::string> lines) {
    if (lines != shown_) {
        shown_ = std::move(lines);
        Fl_Hold_Browser::clear();
        for (const auto& line : shown_) add(line.c_str());
        // Clearing the browser dropped its selected line, so the remembered one is reset and the
        // selection is applied again below.
        selected_ = -2;
    }
    if (list.selection() == selected_) return;
    selected_ = list.selection();
    if (selected_ >= 0) {
        value(selected_ + 1);
        make_visible(selected_ + 1);
    } else {
        deselect();
    }
}

int EntryBrowser::rows() const {
    return std::max(1, (h() - Fl::box_dh(box())) / std::max(incr_height(), 1));
}

int EntryBrowser::handle(int event) {
    const bool on_scroll_bar = Fl::event_inside(&scrollbar);
    if (event == FL_PUSH && !on_scroll_bar) {
        if (Fl::event_button() != FL_LEFT_MOUSE) return 1;
        void* item = find_item(Fl::event_y());
        if (item != nullptr) feed_(ClickEntry{handle_, lineno(item) - 1, Fl::event_clicks() > 0});
        return 1;
    }
    // The selection is the model's: dragging over the entries does not move it.
    if ((event == FL_DRAG || event == FL_RELEASE) && !on_scroll_bar) return 1;
    return Fl_Hold_Browser::handle(event);
}

}  // namespace teeward::dialogs::desktop
