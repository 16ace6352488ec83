/*
 * Lays a table out in two passes: the first fixes each column's width from its heading and cells,
 * the second pads and joins the cells line by line. Widths are counted in bytes.
 */
#include "reports/text_table.hpp"

#include <algorithm>
#include <cstddef>

namespace teeward::reports {

std::string TextTable::text() const {
    std::vector<std::size_t> widths;
    for (const auto& column : columns_) widths.push_back(column.heading.size());
    for (const auto& row : rows_) {
        // A row is read at every column's index without a check, so it needs at least as many
        // cells as there are columns.
        for (std::size_t i = 0; i < widths.size(); ++i) widths[i] = std::max(widths[i], row[i].size());
    }
    std::size_t line_room = 1;
    for (const std::size_t width : widths) line_room += width + 2;
    std::string text;
    text.reserve(line_room * (rows_.size() + 1));
    // Each line is written in place, its trailing blanks then taken off.
    const auto line = [&](const auto& cell_of) {
        const std::size_t start = text.size();
        for (std::size_t i = 0; i < widths.size(); ++i) {
            const std::string& cell = cell_of(i);
            const std::size_t pad = widths[i] - cell.size();
            if (i > 0) text.append(2, ' ');
            if (columns_[i].align == Align::right) text.append(pad, ' ');
            text += cell;
            if (columns_[i].align == Align::left) text.append(pad, ' ');
        }
        const std::size_t last = text.find_last_not_of(' ');
        // When a line is blank throughout, the search runs back into the line before; the test
        // against start keeps that line's end in place.
        text.resize(last == std::string::npos || last < start ? start : last + 1);
        text += '\n';
    };
    line([&](std::size_t i) -> const std::string& { return columns_[i].heading; });
    for (const auto& row : rows_) line([&](std::size_t i) -> const std::string& { return row[i]; });
    return text;
}

}  // namespace teeward::reports
