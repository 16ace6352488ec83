#pragma once
// The rows of a text view on the terminal. The dialog model scrolls a text view by
// the program's lines (its first_line, moved by the keys); the terminal wraps each
// line over as many rows of the view as it needs, and shows the rows from the top
// line's first one down.
#include <cstddef>
#include <string>
#include <vector>

namespace teeward::dialogs::terminal {

struct WrappedText {
    std::vector<std::wstring> rows;
    std::vector<std::size_t> first_row;  // where each line's rows begin
};

WrappedText wrap_lines(const std::vector<std::wstring>& lines, std::size_t cols);

// At most rows rows, from the first row of line first (clamped to the lines).
std::vector<std::wstring> shown_rows(const WrappedText& text, int first, std::size_t rows);

// The lines the model pages by and keeps the view filled with: as many of the last
// lines as fit in the view wrapped (at least one), so that the model's last top
// line shows the end of the text.
int page_lines(const WrappedText& text, std::size_t rows);

}  // namespace teeward::dialogs::terminal
