#pragma once
// A list box with a border and a vertical scroll bar, showing its element's
// entries and selection as the dialog model has them. A click on an entry, and a
// double click, are the model's to act on; the scroll bar and the wheel scroll.
#include <string>
#include <vector>

#include <FL/Fl_Hold_Browser.H>

#include "dialogs/desktop/control.hpp"

namespace teeward::dialogs::desktop {

// The toolkit's browser, showing a list of the model.
class EntryBrowser : public Fl_Hold_Browser {
public:
    EntryBrowser(Feed feed, Handle handle, int x, int y, int w, int h);
    void show_list(const ListEntries& list);
    // The entries as the given lines (UTF-8), one an entry, with the list's selection.
    void show_list(const ListEntries& list, std::vector<std::string> lines);
    int rows() const;
    int handle(int event) override;

private:
    Feed feed_;
    Handle handle_;
    std::vector<std::string> shown_;  // the lines shown
    int selected_ = -2;  // nothing shown yet
};

class ListBox final : public EntryBrowser, public Control {
public:
    ListBox(Feed feed, Handle handle, int x, int y, int w, int h) : EntryBrowser(std::move(feed), handle, x, y, w, h) {}
    Fl_Widget& widget() override { return *this; }
    void show_state(const Element& element) override { show_list(element.entries); }
    int page_rows() const override { return rows(); }
};

}  // namespace teeward::dialogs::desktop
