#include "dialogs/terminal/braille_chart.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <tuple>

#include "dialogs/chart_layout.hpp"
#include "text/decimal_text.hpp"

namespace teeward::dialogs::terminal {
namespace {

constexpr int label_cols = 7;  // a value to one decimal in 6 characters, and a blank
constexpr int below_plot = 3;  // the axis, the labels, the key
constexpr wchar_t mark = L'\u25CF';
constexpr const wchar_t* key = L"\u25CF counted toward the index";
constexpr const wchar_t* second_key = L"\u254C ";  // dashes, before the second line's name
// The second line's dashes: so many dots drawn, then as many left out.
constexpr int dash_dots = 2;

std::wstring value_label(double value) {
    const std::string text = text::fixed_text(value, 1, 6) + " ";
    return {text.begin(), text.end()};
}

std::wstring widened(const std::string& label) { return {label.begin(), label.end()}; }

// The dots of the plot, a grid of width x height.
class Dots {
public:
    Dots(int width, int height) : width_(width), height_(height), set_(static_cast<std::size_t>(width * height)) {}

    // With dashed, only every other run of dash_dots dots, counted on from the
    // line drawn before, so that the dashes run on from one stretch to the next.
    void line(int x0, int y0, int x1, int y1, bool dashed = false) {
        // Bresenham's line: every dot between the two ends, none twice.
        const int dx = std::abs(x1 - x0);
        const int dy = -std::abs(y1 - y0);
        const int sx = x0 < x1 ? 1 : -1;
        const int sy = y0 < y1 ? 1 : -1;
        int error = dx + dy;
        for (;;) {
            if (!dashed || (dash_count_++ / dash_dots) % 2 == 0) set(x0, y0);
            if (x0 == x1 && y0 == y1) {
                if (dashed) --dash_count_;  // the end starts the next stretch
                return;
            }
            const int twice = 2 * error;
            if (twice >= dy) {
                error += dy;
                x0 += sx;
            }
            if (twice <= dx) {
                error += dx;
                y0 += sy;
            }
        }
    }
    void set(int x, int y) {
        if (x >= 0 && x < width_ && y >= 0 && y < height_) set_[static_cast<std::size_t>(y * width_ + x)] = true;
    }
    bool at(int x, int y) const { return set_[static_cast<std::size_t>(y * width_ + x)]; }

private:
    int width_;
    int height_;
    std::vector<bool> set_;
    int dash_count_ = 0;
};

}  // namespace

wchar_t braille_cell(const bool (&dots)[2][4]) {
    // Dots 1-2-3 and 7 down the left column, 4-5-6 and 8 down the right.
    constexpr int bit[2][4] = {{0, 1, 2, 6}, {3, 4, 5, 7}};
    int pattern = 0;
    for (int x = 0; x < 2; ++x) {
        for (int y = 0; y < 4; ++y) {
            if (dots[x][y]) pattern |= 1 << bit[x][y];
        }
    }
    return pattern == 0 ? L' ' : static_cast<wchar_t>(0x2800 + pattern);  // a blank where no dot is
}

std::vector<std::wstring> braille_chart(const std::vector<ChartPoint>& points, const ChartLine& second_line, int cols,
                                        int rows) {
    const std::vector<ChartPoint>& second = second_line.points;
    const int plot_cols = cols - label_cols - 1;  // after the axis
    const int plot_rows = rows - below_plot - (second.empty() ? 0 : 1);
    if ((points.empty() && second.empty()) || plot_cols < 8 || plot_rows < 3) return {};

    double low = 0.0, high = 0.0;
    std::tie(low, high) = chart_value_range(points, second);
    if (high == low) {  // a flat line runs through the middle
        low -= 1.0;
        high += 1.0;
    }

    // Each point's dot, spread over the plot's width by its place along the axis.
    const int width = plot_cols * 2;
    const int height = plot_rows * 4;
    const std::vector<int> places = chart_places(points, second);
    const std::size_t last = places.size() - 1;
    std::vector<int> xs;  // the dot column of each place
    for (std::size_t i = 0; i < places.size(); ++i) {
        xs.push_back(last == 0 ? width / 2 : static_cast<int>(i * static_cast<std::size_t>(width - 1) / last));
    }
    const auto x_of = [&](int x) {
        return xs[static_cast<std::size_t>(std::lower_bound(places.begin(), places.end(), x) - places.begin())];
    };
    const auto y_of = [&](double y) { return static_cast<int>(std::lround((high - y) / (high - low) * (height - 1))); };
    Dots dots(width, height);
    const auto draw = [&](const std::vector<ChartPoint>& line, bool dashed) {
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (i == 0) {
                dots.set(x_of(line[0].x), y_of(line[0].y));
            } else {
                dots.line(x_of(line[i - 1].x), y_of(line[i - 1].y), x_of(line[i].x), y_of(line[i].y), dashed);
            }
        }
    };
    draw(second, true);
    draw(points, false);

    std::vector<std::wstring> plot(static_cast<std::size_t>(plot_rows));
    for (int r = 0; r < plot_rows; ++r) {
        for (int c = 0; c < plot_cols; ++c) {
            bool cell[2][4] = {};
            for (int x = 0; x < 2; ++x) {
                for (int y = 0; y < 4; ++y) cell[x][y] = dots.at(c * 2 + x, r * 4 + y);
            }
            plot[static_cast<std::size_t>(r)].push_back(braille_cell(cell));
        }
    }
    for (const ChartPoint& p : points) {
        if (p.marked) plot[static_cast<std::size_t>(y_of(p.y) / 4)][static_cast<std::size_t>(x_of(p.x) / 2)] = mark;
    }

    std::vector<std::wstring> out;
    const int middle = plot_rows / 2;
    for (int r = 0; r < plot_rows; ++r) {
        std::wstring row = r == 0               ? value_label(high)
                           : r == plot_rows - 1 ? value_label(low)
                           : r == middle        ? value_label((high + low) / 2)
                                                : std::wstring(label_cols, L' ');
        out.push_back(row + L"\u2502" + plot[static_cast<std::size_t>(r)]);
    }

    // The labels, each starting at its point's cell (the last ending there), left to
    // right as long as each leaves a blank before the next and room for the last.
    std::wstring axis = std::wstring(label_cols, L' ') + L"\u2514" + std::wstring(static_cast<std::size_t>(plot_cols), L'\u2500');
    std::wstring labels(static_cast<std::size_t>(cols), L' ');
    const auto column = [&](std::size_t i) { return label_cols + 1 + xs[i] / 2; };
    const auto label = [&](std::size_t i) { return widened(chart_label_at(points, second, places[i])); };
    const std::wstring final_label = label(last);
    const int final_start = std::max(label_cols + 1, std::min(column(last) - static_cast<int>(final_label.size()) + 1,
                                                                 cols - static_cast<int>(final_label.size())));
    int free_from = 0;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const std::wstring text = label(i);
        const int size = static_cast<int>(text.size());
        const int start = i == last ? final_start : std::min(column(i), cols - size);
        if (start < free_from || start < 0 || start + size > cols) continue;
        if (i != last && start + size + 1 > final_start) continue;
        labels.replace(static_cast<std::size_t>(start), text.size(), text);
        axis[static_cast<std::size_t>(column(i))] = L'\u252C';
        free_from = start + size + 1;
    }
    while (!labels.empty() && labels.back() == L' ') labels.pop_back();
    out.push_back(axis);
    out.push_back(labels);
    out.push_back(std::wstring(label_cols + 1, L' ') + key);
    if (!second.empty()) {
        out.push_back((std::wstring(label_cols + 1, L' ') + second_key + widened(second_line.name))
                          .substr(0, static_cast<std::size_t>(std::max(cols, 0))));
    }
    return out;
}

}  // namespace teeward::dialogs::terminal
