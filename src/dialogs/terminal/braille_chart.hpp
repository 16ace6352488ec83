#pragma once
// A chart of a series of points in the cells of a terminal that shows Unicode:
// the line through the points drawn with braille dots (U+2800, two by four dots a
// cell), each marked point as "●" over it, the values of the top, middle and bottom
// rows on the left, the labels (dates) under the axis at the points they belong
// to, ticked on it, as many as fit, the first and last always, and a key to the
// mark on the last row; a second line in dashes of dots, with a key of its own
// under the first.
#include <string>
#include <vector>

#include "dialogs/dialog_types.hpp"

namespace teeward::dialogs::terminal {

// The chart's rows, cols cells wide and rows rows high at most. Empty when the
// cells are too few for a plot (the caller shows the chart as text instead).
std::vector<std::wstring> braille_chart(const std::vector<ChartPoint>& points, const ChartLine& second_line, int cols,
                                        int rows);
inline std::vector<std::wstring> braille_chart(const std::vector<ChartPoint>& points, int cols, int rows) {
    return braille_chart(points, ChartLine{}, cols, rows);
}

// The braille character with the dots set in a cell's 2 x 4 grid (dots[x][y]), a
// blank for none.
wchar_t braille_cell(const bool (&dots)[2][4]);

}  // namespace teeward::dialogs::terminal
