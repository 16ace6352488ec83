/*
 * Draws a bordered, scrolling list and reports clicks on its entries. Entries, selection and size
 * arrive through show_entries, show_selection and place, and each of these brings the selected
 * entry back into view by moving top_. The wheel moves top_ alone, so the selection can be
 * scrolled away until one of them changes something. A click does not select here: it goes out
 * through on_click, and the highlight moves when show_selection is called. Drawing, hit testing
 * and the cursor cell all count rows from top_.
 */
#include "dialogs/terminal/list_view.hpp"

#include <algorithm>

#include "dialogs/terminal/terminal_charset.hpp"

namespace teeward::dialogs::terminal {

ListView::ListView(finalcut::FWidget* parent) : FWidget(parent) { unsetFocusable(); }

void ListView::show_entries(std::vector<std::wstring> lines) {
    // Returning on equal entries also keeps the place the user has scrolled to with the wheel.
    if (lines == lines_) return;
    lines_ = std::move(lines);
    keep_selection_shown();
    if (isShown()) redraw();
}

void ListView::show_selection(int selected, bool focused) {
    if (selected == selected_ && focused == focused_) return;
    selected_ = selected;
    focused_ = focused;
    keep_selection_shown();
    if (isShown()) redraw();
}

void ListView::place(const finalcut::FPoint& at, const finalcut::FSize& size) {
    setGeometry(at, size);
    keep_selection_shown();
}

finalcut::FPoint ListView::selection_cell() const {
    // With no selection selected_ is -1, which is below top_, so row 0 is taken as it is for an
    // entry scrolled out of view.
    const int row = selected_ >= top_ && selected_ < top_ + rows() ? selected_ - top_ : 0;
    return {2, row + 2};
}

void ListView::keep_selection_shown() {
    const int count = static_cast<int>(lines_.size());
    // First pulls top_ back when the list got shorter or the view taller: 10 entries in 4 rows
    // allow 6 at most. It is also needed when nothing is selected, hence before the return.
    top_ = std::clamp(top_, 0, std::max(0, count - rows()));
    if (selected_ < 0) return;
    if (selected_ < top_) top_ = selected_;
    // Scrolls just far enough to make the entry the last row: entry 7 in 4 rows gives top_ 4,
    // showing 4 to 7.
    if (selected_ >= top_ + rows()) top_ = selected_ - rows() + 1;
}

int ListView::entry_at(int y) const {
    // Row 1 is the border, so y = 2 is the entry at top_.
    const int index = top_ + y - 2;
    return y >= 2 && y < static_cast<int>(getHeight()) && index < static_cast<int>(lines_.size()) ? index : -1;
}

void ListView::onMouseDown(finalcut::FMouseEvent* event) {
    if (event->getButton() != finalcut::MouseButton::Left) return;
    if (const int index = entry_at(event->getY()); index >= 0 && on_click) on_click(index, false);
}

void ListView::onMouseDoubleClick(finalcut::FMouseEvent* event) {
    if (event->getButton() != finalcut::MouseButton::Left) return;
    if (const int index = entry_at(event->getY()); index >= 0 && on_click) on_click(index, true);
}

void ListView::onWheel(finalcut::FWheelEvent* event) {
    const int step = event->getWheel() == finalcut::MouseWheel::Up ? -3 : 3;
    // Three entries a step, stopped at both ends. Calling keep_selection_shown here would pull the
    // view back to the selection.
    top_ = std::clamp(top_ + step, 0, std::max(0, static_cast<int>(lines_.size()) - rows()));
    redraw();
}

wchar_t ListView::focus_mark() {
    const wchar_t mark = L'\u25B8';
    return encodable(mark) == mark ? mark : L'>';  // where the terminal cannot show the triangle
}

void ListView::draw() {
    const auto& colors = getColorTheme();
    setColor(colors->list_fg, colors->list_bg);
    finalcut::drawBorder(this, finalcut::FRect{finalcut::FPoint{1, 1}, getSize()});
    const std::size_t inner = getWidth() > 2 ? getWidth() - 2 : 0;
    for (int row = 0; row < rows(); ++row) {
        const int index = top_ + row;
        // Rows past the last entry are written as blanks too, which wipes what stood there before.
        std::wstring cells(inner, L' ');
        if (index < static_cast<int>(lines_.size())) {
            const std::wstring& line = lines_[static_cast<std::size_t>(index)];
            // The whole line goes in behind the leading blank, and the resize below cuts what is
            // too long: with inner 6, "abcdefgh" makes 9 characters and ends as " abcde".
            cells.replace(std::min<std::size_t>(1, inner), std::min(line.size(), inner > 1 ? inner - 1 : 0), line);
            cells.resize(inner);
        }
        const bool selected = index == selected_;
        // The mark takes the leading blank's cell, so the entry's text does not shift when the
        // focus comes or goes.
        if (selected && focused_ && inner > 0) cells[0] = focus_mark();  // the focus, without colours too
        setColor(colors->list_fg, colors->list_bg);
        setReverse(selected);
        print() << finalcut::FPoint{2, row + 2} << encodable(cells);
        setReverse(false);
    }
    draw_scroll_bar();
}

void ListView::draw_scroll_bar() {
    const int count = static_cast<int>(lines_.size());
    const int track = rows();
    // Under 3 rows there is no room for two arrows and a thumb between them.
    if (count <= track || track < 3) return;
    const auto& colors = getColorTheme();
    setColor(colors->scrollbar_fg, colors->scrollbar_bg);
    const int col = static_cast<int>(getWidth());
    print() << finalcut::FPoint{col, 2} << encodable(L'\u25B2');
    print() << finalcut::FPoint{col, track + 1} << encodable(L'\u25BC');
    const int room = track - 2;
    // 40 entries in 10 rows: room is 8 and the thumb 8 * 10 / 40 = 2. A very long list would round
    // to 0, so at least 1 is drawn.
    const int thumb = std::max(1, room * track / count);
    // Scales top_ so that the last scroll position puts the thumb at the bottom: in the same list
    // top_ 30 gives 6 * 30 / 30 = 6, cells 6 and 7 of 8.
    const int at = (room - thumb) * top_ / std::max(1, count - track);
    for (int i = 0; i < room; ++i) {
        print() << finalcut::FPoint{col, i + 3} << encodable(i >= at && i < at + thumb ? L'\u2588' : L'\u2591');
    }
}

}  // namespace teeward::dialogs::terminal
