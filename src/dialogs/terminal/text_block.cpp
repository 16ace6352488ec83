/*
 * Paints a block of prepared text lines and, when there are more rows than it is high, a scroll
 * bar over its last column. The setters store new values and ask for a redraw only when something
 * differs and the block is shown; before that, the first drawing picks the values up. Drawing pads
 * each row with blanks to the full width, so older text is wiped without a separate clear.
 */
#include "dialogs/terminal/text_block.hpp"

#include <algorithm>
#include <utility>

#include "dialogs/terminal/terminal_charset.hpp"

namespace teeward::dialogs::terminal {

TextBlock::TextBlock(finalcut::FWidget* parent) : FWidget(parent) {
    unsetFocusable();
    const auto& colors = getColorTheme();
    setForegroundColor(colors->label_fg);
    setBackgroundColor(colors->dialog_bg);
}

void TextBlock::set_lines(std::vector<std::wstring> lines, bool centred) {
    if (lines == lines_ && centred == centred_) return;  // nothing to draw again
    lines_ = std::move(lines);
    centred_ = centred;
    if (isShown()) redraw();
}

void TextBlock::set_scroll_bar(int first, int all) {
    if (first == first_ && all == all_) return;
    first_ = first;
    all_ = all;
    if (isShown()) redraw();
}

void TextBlock::draw_scroll_bar() {
    const int track = static_cast<int>(getHeight());
    if (all_ <= track || track < 3) return;
    const auto& colors = getColorTheme();
    setColor(colors->scrollbar_fg, colors->scrollbar_bg);
    const int col = static_cast<int>(getWidth());
    print() << finalcut::FPoint{col, 1} << L'\u25B2';
    print() << finalcut::FPoint{col, track} << L'\u25BC';
    const int room = track - 2;
    const int thumb = std::max(1, room * track / all_);
    // The thumb's offset is in proportion to the rows scrolled past, and min() stops it at the
    // track's end. With track 10, all_ 40 and first_ 15, room is 8, thumb is 2 and at is 6 * 15 /
    // 30 = 3, so rows 5 and 6 are solid.
    const int at = (room - thumb) * std::min(first_, all_ - track) / std::max(1, all_ - track);
    for (int i = 0; i < room; ++i) {
        print() << finalcut::FPoint{col, i + 2} << (i >= at && i < at + thumb ? L'\u2588' : L'\u2591');
    }
    setColor();
}

void TextBlock::draw() {
    setColor();
    const std::size_t width = getWidth();
    for (std::size_t row = 0; row < getHeight(); ++row) {
        std::wstring line = row < lines_.size() ? lines_[row] : std::wstring{};
        if (centred_) {
            while (!line.empty() && line.back() == L' ') line.pop_back();  // centre what shows
        }
        if (line.size() > width) line.resize(width);
        const std::size_t lead = centred_ ? (width - line.size()) / 2 : 0;
        std::wstring cells(width, L' ');
        cells.replace(lead, line.size(), line);
        print() << finalcut::FPoint{1, static_cast<int>(row) + 1} << finalcut::FString{encodable(cells)};
    }
    // Comes last because the rows above fill the last column too.
    draw_scroll_bar();
}

}  // namespace teeward::dialogs::terminal
