#pragma once
// A simple combo box: an edit field over an always open list, both showing the one
// element of the dialog model.
#include <FL/Fl_Group.H>

#include "dialogs/desktop/edit_field.hpp"
#include "dialogs/desktop/list_box.hpp"

namespace teeward::dialogs::desktop {

class ComboBox final : public Fl_Group, public Control {
public:
    ComboBox(Feed feed, Handle handle, int x, int y, int w, int h);
    Fl_Widget& widget() override { return *this; }
    Fl_Widget& focus_widget() override { return *field_; }
    void show_state(const Element& element) override;
    int page_rows() const override { return list_->rows(); }

private:
    FieldInput* field_;
    EntryBrowser* list_;
};

}  // namespace teeward::dialogs::desktop
