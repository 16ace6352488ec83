#pragma once
// A list box that reports what the user does: moving to another entry (keys, the
// wheel, a click), a double click, Enter.
#include <functional>
#include <string>

#include <final/final.h>

namespace teeward::dialogs::terminal {

class EntryList final : public finalcut::FListBox {
public:
    explicit EntryList(finalcut::FWidget* parent);

    std::function<void(int)> on_user_select;  // the 0-based entry moved to or clicked
    std::function<void()> on_double_click;
    std::function<void()> on_enter;

    void insert_at(std::size_t index, const std::wstring& text);
    void remove_all();
    void highlight(int index);  // -1 leaves the highlight where it is

    void onKeyPress(finalcut::FKeyEvent* event) override;
    void onMouseDown(finalcut::FMouseEvent* event) override;
    void onMouseUp(finalcut::FMouseEvent* event) override;

private:
    void report();
    bool mouse_pressed_ = false;
};

}  // namespace teeward::dialogs::terminal
