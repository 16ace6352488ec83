#include "dialogs/terminal/text_block.hpp"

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
}

}  // namespace teeward::dialogs::terminal
