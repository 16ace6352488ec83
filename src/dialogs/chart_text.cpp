/*
 * Plots both lines into a grid of blank characters, then writes the grid out row by row with its
 * axis, labels and legend. Values become rows and places along the axis become columns through two
 * small lambdas, which rely on the range and the places worked out before them. The order of
 * drawing decides which character shows where points share a cell.
 */
#include "dialogs/chart_text.hpp"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "dialogs/chart_layout.hpp"
#include "text/decimal_text.hpp"

namespace teeward::dialogs {
namespace {

std::string value_label(double value) {
    // The 6 goes with the six spaces that rows without a value get, which keeps the axis straight.
    return text::fixed_text(value, 1, 6);
}

}  // namespace

std::string chart_text(const std::vector<ChartPoint>& points, const ChartLine& second_line, int columns, int rows) {
    const std::vector<ChartPoint>& second = second_line.points;
    if (points.empty() && second.empty()) return std::string(chart_without_points);
    columns = std::max(columns, 2);
    rows = std::max(rows, 2);
    double low = 0.0, high = 0.0;
    std::tie(low, high) = chart_value_range(points, second);
    if (high == low) {  // a flat line (one game) on the axis a drawn chart gives it
        // Without a spread between low and high, row_of would divide by zero.
        const ValueAxis axis = value_axis(low, high, 3);
        low = axis.low;
        high = axis.high;
    }

    // The places along the axis, each once, in order: a point's column is its place's.
    const std::vector<int> places = chart_places(points, second);
    const std::size_t last = places.size() - 1;
    const auto column_of = [&](int x) {
        // The index among the places is spread over the columns, rounding down: with places 1, 3,
        // 7 and 60 columns, x = 3 gives 1 * 59 / 2 = 29.
        const auto i = static_cast<std::size_t>(std::lower_bound(places.begin(), places.end(), x) - places.begin());
        return last == 0 ? 0 : i * static_cast<std::size_t>(columns - 1) / last;
    };
    const auto row_of = [&](double y) {
        // The highest value lands in row 0: from 0 to 10 in 12 rows, 5 gives 5.5, rounded to row
        // 6.
        return static_cast<std::size_t>(std::lround((high - y) / (high - low) * (rows - 1)));
    };
    std::vector<std::string> grid(static_cast<std::size_t>(rows), std::string(static_cast<std::size_t>(columns), ' '));
    // Drawn first, so the first line's points replace a "+" in the same cell.
    for (const ChartPoint& p : second) grid[row_of(p.y)][column_of(p.x)] = '+';
    for (const ChartPoint& p : points) {
        char& cell = grid[row_of(p.y)][column_of(p.x)];
        if (cell != '*') cell = p.marked ? '*' : 'o';  // a marked point is never hidden
    }

    std::string out;
    for (int r = 0; r < rows; ++r) {
        out += r == 0 ? value_label(high) : r == rows - 1 ? value_label(low) : std::string(6, ' ');
        out += " |";
        out += grid[static_cast<std::size_t>(r)];
        out += '\n';
    }
    out += std::string(7, ' ') + "+" + std::string(static_cast<std::size_t>(columns), '-') + '\n';
    // The 8 is the width of a row's value and " |" before the plot.
    std::string labels(static_cast<std::size_t>(columns) + 8, ' ');
    const std::string& first = chart_label_at(points, second, places.front());
    const std::string& final_label = chart_label_at(points, second, places.back());
    labels.replace(8, std::min(first.size(), labels.size() - 8), first.substr(0, labels.size() - 8));
    // The last label is set flush right only if a blank still fits between the two.
    if (places.size() > 1 && final_label.size() + first.size() + 1 <= static_cast<std::size_t>(columns)) {
        labels.replace(labels.size() - final_label.size(), final_label.size(), final_label);
    }
    while (!labels.empty() && labels.back() == ' ') labels.pop_back();
    out += labels + '\n';
    out += "* counted toward the index   o not counted";
    if (!second.empty()) out += "\n+ " + second_line.name;
    return out;
}

}  // namespace teeward::dialogs
