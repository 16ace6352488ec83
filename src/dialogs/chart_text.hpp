#pragma once
// A chart of a series of points drawn with text characters, for the services that
// show a chart as lines of text: each point's value against its place in the
// series, marked points as "*" and the others as "o", a second line's points as
// "+", the values of the top and bottom rows on the left and the first and last
// labels under the axis.
#include <string>
#include <vector>

#include "dialogs/dialog_types.hpp"

namespace teeward::dialogs {

// Lines separated by "\n", ASCII only; columns and rows are the plot's own size.
// The points of both lines share the columns by their places along the axis.
std::string chart_text(const std::vector<ChartPoint>& points, const ChartLine& second_line, int columns = 60,
                       int rows = 12);
inline std::string chart_text(const std::vector<ChartPoint>& points, int columns = 60, int rows = 12) {
    return chart_text(points, ChartLine{}, columns, rows);
}

}  // namespace teeward::dialogs
