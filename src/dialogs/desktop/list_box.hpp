#pragma once
// A list box with a border and a vertical scroll bar. A sorted list keeps its
// entries in alphabetical order by inserting each where it belongs. A changed
// selection and a double click are command events of the list.
#include <functional>
#include <string>
#include <vector>

#include <FL/Fl_Hold_Browser.H>

#include "dialogs/desktop/control.hpp"
#include "dialogs/desktop/event_queue.hpp"

namespace teeward::dialogs::desktop {

class ListBox final : public Fl_Hold_Browser, public Control, public EntryList {
public:
    ListBox(Origin origin, int x, int y, int w, int h, bool sorted);

    Fl_Widget& widget() override { return *this; }
    std::string text() const override { return ""; }
    void set_text(std::string_view) override {}

    void add_entry(std::string_view text) override;
    int count() const override { return static_cast<int>(entries_.size()); }
    std::string entry(int index) const override;
    void select(int index) override;
    int selection() const override;
    void clear() override;

    int handle(int event) override;

    // Called with the new selection when the user changes it.
    std::function<void(int)> on_select;

private:
    static void changed(Fl_Widget*, void* self);

    Origin origin_;
    bool sorted_;
    std::vector<std::string> entries_;  // the program's texts, in the order shown
    int reported_ = -1;                 // the selection last reported or set
};

// Where a sorted list takes a new entry: after the entries that do not sort after it.
std::size_t sorted_position(const std::vector<std::string>& entries, std::string_view text);

}  // namespace teeward::dialogs::desktop
