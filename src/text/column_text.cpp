/*
 * Walks a line once, field by field, counting half-digits of input apart from cells of output, so
 * a field pushed right by its neighbour does not shift the places of later ones.
 */
#include "text/column_text.hpp"

#include <algorithm>
#include <cmath>

namespace teeward::text {

int half_digits(std::string_view line) {
    int width = 0;
    for (const char c : line) width += c == ' ' || c == '*' ? 1 : 2;
    return width;
}

std::string spread_columns(std::string_view line, const ColumnScale& scale) {
    std::string out;
    int place = 0;  // in half-digits, from the line's start
    std::size_t at = 0;
    while (at < line.size()) {
        if (line[at] == ' ') {
            ++place;
            ++at;
            continue;
        }
        // A field: characters, and single blanks between them.
        std::size_t end = at;
        while (end < line.size() && (line[end] != ' ' || (end + 1 < line.size() && line[end + 1] != ' ' &&
                                                            end > at))) {
            ++end;
        }
        // At 0.5 cells a half-digit and no lead, the 7 of "ab  7" is at place 4 + 2 = 6, so it
        // goes to cell 3.
        const int wanted = static_cast<int>(std::lround((scale.lead_half_digits + place) * scale.cells_per_half_digit)) -
                           scale.lead_cells;
        // Never below the cells already written, so the unsigned subtraction below cannot wrap
        // when wanted is small or negative.
        const int least = out.empty() ? 0 : static_cast<int>(out.size()) + 1;
        out.append(static_cast<std::size_t>(std::max(wanted, least)) - out.size(), ' ');
        const std::string_view field = line.substr(at, end - at);
        out += field;
        place += half_digits(field);
        at = end;
    }
    return out;
}

}  // namespace teeward::text
