/*
 * Draws a push button in two rows of cells and turns a left press and release on it into on_click.
 * The caption and focus come in through show_state, the size through place. draw and caption_cell
 * both take the text from shown_caption and its offset from caption_lead, so the reported cell is
 * the one the first letter is drawn in.
 */
#include "dialogs/terminal/button_view.hpp"

#include <algorithm>

#include "dialogs/terminal/terminal_charset.hpp"

namespace teeward::dialogs::terminal {

// The toolkit never gives this widget its own focus; the focus drawn is the one passed to
// show_state.
ButtonView::ButtonView(finalcut::FWidget* parent) : FWidget(parent) { unsetFocusable(); }

void ButtonView::show_state(const std::wstring& caption, bool focused) {
    if (caption == caption_ && focused == focused_) return;
    caption_ = caption;
    focused_ = focused;
    if (isShown()) redraw();
}

void ButtonView::place(const finalcut::FPoint& at, std::size_t cols) {
    setGeometry(at, finalcut::FSize{cols + 1, 2});
}

void ButtonView::onMouseDown(finalcut::FMouseEvent* event) {
    if (event->getButton() == finalcut::MouseButton::Left) pressed_ = true;
}

void ButtonView::onMouseUp(finalcut::FMouseEvent* event) {
    // The last column and the second row are shadow, so a release there is no click.
    const bool inside = event->getX() >= 1 && event->getX() < static_cast<int>(getWidth()) && event->getY() == 1;
    if (pressed_ && inside && on_click) on_click();
    pressed_ = false;
}

std::wstring ButtonView::shown_caption(std::size_t& mnemonic) const {
    std::wstring shown;
    mnemonic = std::wstring::npos;
    for (std::size_t i = 0; i < caption_.size(); ++i) {
        // Only the first "&" marks the mnemonic, though later ones are dropped too; an "&" at the
        // very end is kept as text.
        if (caption_[i] == L'&' && i + 1 < caption_.size()) {
            if (mnemonic == std::wstring::npos) mnemonic = shown.size();
            continue;
        }
        shown.push_back(caption_[i]);
    }
    if (shown.size() > caption_cols()) shown.resize(caption_cols());
    return shown;
}

finalcut::FPoint ButtonView::caption_cell() const {
    std::size_t mnemonic = 0;
    return {static_cast<int>(caption_lead(shown_caption(mnemonic))) + 1, 1};
}

void ButtonView::draw() {
    const auto& colors = getColorTheme();
    const std::size_t cols = caption_cols();
    std::size_t mnemonic = 0;
    const std::wstring shown = shown_caption(mnemonic);
    const std::size_t lead = caption_lead(shown);
    std::wstring cells(cols, L' ');
    cells.replace(lead, shown.size(), shown);
    // Brackets need a blank on each side: "OK" in 12 cells has lead 5 and gets them at indexes 4
    // and 7, while a caption that fills the button gets none.
    if (focused_ && lead > 0) {
        cells[lead - 1] = L'[';
        cells[std::min(lead + shown.size(), cols - 1)] = L']';
    }

    const auto fg = focused_ ? colors->button_active_focus_fg : colors->button_active_fg;
    const auto bg = focused_ ? colors->button_active_focus_bg : colors->button_active_bg;
    setColor(fg, bg);
    setReverse(focused_);
    for (std::size_t i = 0; i < cols; ++i) {
        const bool hot = mnemonic != std::wstring::npos && i == lead + mnemonic;
        if (hot) {
            setColor(colors->button_hotkey_fg, bg);
            setUnderline(true);
        }
        print() << finalcut::FPoint{static_cast<int>(i) + 1, 1} << encodable(cells[i]);
        if (hot) {
            setUnderline(false);
            setColor(fg, bg);
        }
    }
    setReverse(false);
    // The shadow: half blocks in the colour of the window behind.
    setColor(colors->shadow_bg, colors->dialog_bg);
    print() << finalcut::FPoint{static_cast<int>(cols) + 1, 1} << L'\u2584';
    for (std::size_t i = 1; i <= cols; ++i) print() << finalcut::FPoint{static_cast<int>(i) + 1, 2} << L'\u2580';
}

}  // namespace teeward::dialogs::terminal
