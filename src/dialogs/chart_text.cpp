#include "dialogs/chart_text.hpp"

#include <algorithm>
#include <cmath>

#include "dialogs/chart_layout.hpp"
#include "text/decimal_text.hpp"

namespace teeward::dialogs {
namespace {

std::string value_label(double value) {
    return text::fixed_text(value, 1, 6);
}

}  // namespace

std::string chart_text(const std::vector<ChartPoint>& points, int columns, int rows) {
    if (points.empty()) return std::string(chart_without_points);
    columns = std::max(columns, 2);
    rows = std::max(rows, 2);
    const auto [low_point, high_point] =
        std::minmax_element(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.y < b.y; });
    double low = low_point->y;
    double high = high_point->y;
    if (high == low) {  // a flat line (one game) on the axis a drawn chart gives it
        const ValueAxis axis = value_axis(low, high, 3);
        low = axis.low;
        high = axis.high;
    }

    std::vector<std::string> grid(static_cast<std::size_t>(rows), std::string(static_cast<std::size_t>(columns), ' '));
    const std::size_t last = points.size() - 1;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::size_t column = last == 0 ? 0 : i * static_cast<std::size_t>(columns - 1) / last;
        const auto row = static_cast<std::size_t>(std::lround((high - points[i].y) / (high - low) * (rows - 1)));
        char& cell = grid[row][column];
        if (cell != '*') cell = points[i].marked ? '*' : 'o';  // a marked point is never hidden
    }

    std::string out;
    for (int r = 0; r < rows; ++r) {
        out += r == 0 ? value_label(high) : r == rows - 1 ? value_label(low) : std::string(6, ' ');
        out += " |";
        out += grid[static_cast<std::size_t>(r)];
        out += '\n';
    }
    out += std::string(7, ' ') + "+" + std::string(static_cast<std::size_t>(columns), '-') + '\n';
    std::string labels(static_cast<std::size_t>(columns) + 8, ' ');
    const std::string& first = points.front().label;
    const std::string& final_label = points.back().label;
    labels.replace(8, std::min(first.size(), labels.size() - 8), first.substr(0, labels.size() - 8));
    if (points.size() > 1 && final_label.size() + first.size() + 1 <= static_cast<std::size_t>(columns)) {
        labels.replace(labels.size() - final_label.size(), final_label.size(), final_label);
    }
    while (!labels.empty() && labels.back() == ' ') labels.pop_back();
    out += labels + '\n';
    out += "* counted toward the index   o not counted";
    return out;
}

}  // namespace teeward::dialogs
