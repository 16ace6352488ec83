/*
 * Wraps lines into one flat list of rows and keeps the index where each line begins, so that
 * scrolling by whole lines can be turned into terminal rows.
 */
#include "dialogs/terminal/text_view_rows.hpp"

#include <algorithm>

#include "dialogs/terminal/display_text.hpp"

namespace teeward::dialogs::terminal {

WrappedText wrap_lines(const std::vector<std::wstring>& lines, std::size_t cols) {
    WrappedText text;
    for (const auto& line : lines) {
        text.first_row.push_back(text.rows.size());
        auto rows = wrap({line}, std::max<std::size_t>(cols, 1));
        if (rows.empty()) rows.emplace_back();  // an empty line still takes its row
        for (auto& row : rows) text.rows.push_back(std::move(row));
    }
    return text;
}

std::vector<std::wstring> shown_rows(const WrappedText& text, int first, std::size_t rows) {
    if (text.first_row.empty()) return {};
    const auto line = static_cast<std::size_t>(std::clamp(first, 0, static_cast<int>(text.first_row.size()) - 1));
    const std::size_t top = text.first_row[line];
    // Cut at the last row, so a view near the end gets fewer rows than asked for.
    const std::size_t end = std::min(text.rows.size(), top + rows);
    return {text.rows.begin() + static_cast<std::ptrdiff_t>(top), text.rows.begin() + static_cast<std::ptrdiff_t>(end)};
}

int page_lines(const WrappedText& text, std::size_t rows) {
    int lines = 0;
    for (std::size_t i = text.first_row.size(); i-- > 0;) {
        // With 10 rows, lines beginning at 0, 4 and 7 and a view of 6, the last two lines fit (10
        // - 4 = 6): the result is 2.
        if (text.rows.size() - text.first_row[i] > rows) break;
        ++lines;
    }
    return std::max(lines, 1);
}

}  // namespace teeward::dialogs::terminal
