#pragma once
// A simple combo box: an edit field over an always open list. Picking an entry
// shows it in the edit field; the list's events are the combo box's.
#include <FL/Fl_Group.H>
#include <FL/Fl_Input.H>

#include "dialogs/desktop/edit_field.hpp"
#include "dialogs/desktop/list_box.hpp"

namespace teeward::dialogs::desktop {

class ComboBox final : public Fl_Group, public Control, public EntryList, public EditText {
public:
    ComboBox(Origin origin, int x, int y, int w, int h);

    Fl_Widget& widget() override { return *this; }
    std::string text() const override { return text_.get().bytes; }
    void set_text(std::string_view text) override { text_.set(text); }
    void take_focus() override;
    void select_text(int first, int last) override { text_.select(first, last); }
    std::optional<char32_t> character_without_byte() const override { return text_.get().without_byte; }

    void add_entry(std::string_view text) override { list_->add_entry(text); }
    int count() const override { return list_->count(); }
    std::string entry(int index) const override { return list_->entry(index); }
    void select(int index) override;
    int selection() const override { return list_->selection(); }
    void clear() override;

    int handle(int event) override;

private:
    Fl_Input* edit_;
    ListBox* list_;
    InputText text_;
};

}  // namespace teeward::dialogs::desktop
