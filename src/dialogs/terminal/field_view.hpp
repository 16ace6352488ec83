#pragma once
// An edit field as the terminal draws it: a blank, then as much of the text as the
// field holds, scrolled so that the cursor shows; the selection reversed, and with
// the focus the cursor as a reversed cell. A click is reported with the character
// it fell before.
#include <functional>
#include <string>

#include <final/final.h>

namespace teeward::dialogs::terminal {

class FieldView final : public finalcut::FWidget {
public:
    explicit FieldView(finalcut::FWidget* parent);

    void show_state(const std::u32string& text, int cursor, int anchor, bool focused);
    // Its cells across and the row below take the shadow.
    void place(const finalcut::FPoint& at, std::size_t cols);
    // The cell of the text cursor, in the widget's own 1-based cells.
    finalcut::FPoint cursor_cell() const;

    std::function<void(int at)> on_click;

    void onMouseDown(finalcut::FMouseEvent* event) override;

private:
    void draw() override;
    std::size_t text_cols() const { return getWidth() > 3 ? getWidth() - 3 : 1; }
    void keep_cursor_shown();

    std::u32string text_;
    int cursor_ = 0;
    int anchor_ = 0;
    bool focused_ = false;
    int first_shown_ = 0;  // the text's first character in the field
};

}  // namespace teeward::dialogs::terminal
