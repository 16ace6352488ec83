/*
 * Draws an edit field's text, cursor, selection and shadow, and turns left clicks into character
 * positions. Text, cursor and anchor arrive through show_state as copies to draw; a click does not
 * change them but goes out through on_click. A new state and a new width can both push the cursor
 * out of view, so show_state and place each settle first_shown_ again. Drawing, cursor_cell and
 * the mouse all count from that same first_shown_.
 */
#include "dialogs/terminal/field_view.hpp"

#include <algorithm>

#include "dialogs/terminal/terminal_charset.hpp"

namespace teeward::dialogs::terminal {
namespace {

// A control character is drawn as a blank; the program's bytes stay in the model.
wchar_t shown(char32_t c) {
    if (c < 0x20 || (c >= 0x7F && c < 0xA0)) return L' ';
    return encodable(static_cast<wchar_t>(c));
}

}  // namespace

FieldView::FieldView(finalcut::FWidget* parent) : FWidget(parent) { unsetFocusable(); }

void FieldView::show_state(const std::u32string& text, int cursor, int anchor, bool focused) {
    if (text == text_ && cursor == cursor_ && anchor == anchor_ && focused == focused_) return;
    text_ = text;
    cursor_ = cursor;
    anchor_ = anchor;
    focused_ = focused;
    keep_cursor_shown();
    if (isShown()) redraw();
}

void FieldView::place(const finalcut::FPoint& at, std::size_t cols) {
    setGeometry(at, finalcut::FSize{cols + 1, 2});
    keep_cursor_shown();
}

finalcut::FPoint FieldView::cursor_cell() const {
    // One cell for the leading blank and one for counting from 1: cursor 5 with first_shown_ 3 is
    // in column 4. The upper limit keeps it off the shadow's column.
    return {std::clamp(cursor_ - first_shown_ + 2, 2, std::max(2, static_cast<int>(getWidth()) - 1)), 1};
}

void FieldView::keep_cursor_shown() {
    const int cols = static_cast<int>(text_cols());
    // The + 1 leaves room for the cursor behind the last character: 20 characters in 8 cells
    // scroll to 13 at most, showing positions 13 to 20. This limit comes before the cursor checks,
    // which have the last word.
    first_shown_ = std::clamp(first_shown_, 0, std::max(0, static_cast<int>(text_.size()) - cols + 1));
    if (cursor_ < first_shown_) first_shown_ = cursor_;
    if (cursor_ >= first_shown_ + cols) first_shown_ = cursor_ - cols + 1;
}

void FieldView::onMouseDown(finalcut::FMouseEvent* event) {
    if (event->getButton() != finalcut::MouseButton::Left || event->getY() != 1) return;
    // Column 2 holds the first shown character; a click on the blank in column 1 counts as the
    // same place.
    const int at = first_shown_ + std::max(0, event->getX() - 2);
    if (on_click) on_click(std::min(at, static_cast<int>(text_.size())));
}

void FieldView::draw() {
    const auto& colors = getColorTheme();
    const auto fg = focused_ ? colors->inputfield_active_focus_fg : colors->inputfield_active_fg;
    const auto bg = focused_ ? colors->inputfield_active_focus_bg : colors->inputfield_active_bg;
    const int cols = static_cast<int>(getWidth()) - 1;
    const int first = std::min(anchor_, cursor_);
    const int last = std::max(anchor_, cursor_);
    for (int cell = 0; cell < cols; ++cell) {
        const int at = first_shown_ + cell - 1;  // the first cell is a blank
        const bool in_text = cell > 0 && at < static_cast<int>(text_.size());
        const bool selected = in_text && at >= first && at < last;
        // A selection hides the cursor cell. At the end of the text the cursor is a reversed
        // blank, as at equals the text's size there.
        const bool cursor = focused_ && cell > 0 && at == cursor_ && first == last;
        setColor(fg, bg);
        setReverse(selected || cursor);
        print() << finalcut::FPoint{cell + 1, 1} << (in_text ? shown(text_[static_cast<std::size_t>(at)]) : L' ');
    }
    setReverse(false);
    setColor(colors->shadow_bg, colors->dialog_bg);
    // The shadow is drawn in half blocks, one column to the right of the field and one row below,
    // so it starts at column 2 in the lower row.
    print() << finalcut::FPoint{cols + 1, 1} << L'\u2584';
    for (int i = 1; i <= cols; ++i) print() << finalcut::FPoint{i + 1, 2} << L'\u2580';
}

}  // namespace teeward::dialogs::terminal
