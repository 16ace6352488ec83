/*
 * Extends the toolkit's list box so that selection changes, double clicks and Enter reach three
 * optional callbacks. While a mouse button is held, "row-changed" is kept quiet, and the release
 * reports through "row-selected" instead. Callers count entries from 0 and the toolkit from 1;
 * highlight and report convert between the two.
 */
#include "dialogs/terminal/entry_list.hpp"

#include <algorithm>

namespace teeward::dialogs::terminal {

EntryList::EntryList(finalcut::FWidget* parent) : FListBox(parent) {
    // The toolkit's signals: "clicked" is a double click here (Enter is taken
    // below), "row-selected" the release of a click on an entry, "row-changed" a
    // move by key, wheel or drag.
    addCallback("clicked", [this] {
        if (on_double_click) on_double_click();
    });
    addCallback("row-selected", [this] { report(); });
    addCallback("row-changed", [this] {
        if (!mouse_pressed_) report();
    });
}

void EntryList::insert_at(std::size_t index, const std::wstring& text) {
    insert(finalcut::FString{text});
    auto& items = getData();
    // The new entry was appended; the rotation moves it to index and shifts the later ones down by
    // one. An index past the end leaves it last.
    index = std::min(index, items.size() - 1);
    std::rotate(items.begin() + static_cast<std::ptrdiff_t>(index), items.end() - 1, items.end());
    if (isShown()) redraw();
}

void EntryList::remove_all() { clear(); }

void EntryList::highlight(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= getCount()) return;
    setCurrentItem(static_cast<std::size_t>(index) + 1);
}

void EntryList::onKeyPress(finalcut::FKeyEvent* event) {
    const auto key = event->key();
    if (key == finalcut::FKey::Return || key == finalcut::FKey::Enter) {
        if (on_enter) on_enter();
        event->accept();
        return;
    }
    FListBox::onKeyPress(event);
}

void EntryList::onMouseDown(finalcut::FMouseEvent* event) {
    mouse_pressed_ = true;
    FListBox::onMouseDown(event);
}

void EntryList::onMouseUp(finalcut::FMouseEvent* event) {
    FListBox::onMouseUp(event);
    // Cleared after the base class has handled the release, so that a "row-changed" raised during
    // it is still held back.
    mouse_pressed_ = false;
}

void EntryList::report() {
    if (on_user_select && getCount() > 0) on_user_select(static_cast<int>(currentItem()) - 1);
}

}  // namespace teeward::dialogs::terminal
