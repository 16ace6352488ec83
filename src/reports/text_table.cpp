/*
 * Lays the table out in two passes: the first finds each column's width in bytes from its heading
 * and cells, the second pads every line to those widths.
 */
#include "reports/text_table.hpp"

#include <algorithm>
#include <cstddef>

namespace teeward::reports {

std::string TextTable::text() const {
    std::vector<std::size_t> widths;
    for (const auto& column : columns_) widths.push_back(column.heading.size());
    for (const auto& row : rows_) {
        // Every row needs a cell for each column, since row[i] is read without a bounds check.
        for (std::size_t i = 0; i < widths.size(); ++i) widths[i] = std::max(widths[i], row[i].size());
    }
    std::string text;
    const auto line = [&](const auto& cell_of) {
        std::string out;
        for (std::size_t i = 0; i < widths.size(); ++i) {
            const std::string& cell = cell_of(i);
            const std::string pad(widths[i] - cell.size(), ' ');
            if (i > 0) out += "  ";
            out += columns_[i].align == Align::right ? pad + cell : cell + pad;
        }
        // On a line of blanks only, the search gives npos, and npos + 1 wraps to 0, so the whole
        // line is erased.
        out.erase(out.find_last_not_of(' ') + 1);
        text += out + '\n';
    };
    line([&](std::size_t i) -> const std::string& { return columns_[i].heading; });
    for (const auto& row : rows_) line([&](std::size_t i) -> const std::string& { return row[i]; });
    return text;
}

}  // namespace teeward::reports
