/*
 * Turns two series of points and a service's text measures into the coordinates of a chart.
 * lay_out_chart drives the rest: it fixes the heights first, since they decide how many ticks fit,
 * then has value_axis choose the scale. The widths of the tick texts then set the plot's left
 * edge, and the places across, the thinned labels and the legend follow from that edge. The
 * helpers keep no state between calls, and each takes what it needs as arguments. Coordinates grow
 * rightward and downward, so larger values get smaller y.
 */
#include "dialogs/chart_layout.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include "text/decimal_text.hpp"

namespace teeward::dialogs {
namespace {

// Steps of a value axis within a power of ten.
constexpr std::array<double, 3> step_factors{1.0, 2.0, 5.0};
// Below this share of a step, a value counts as on the step (binary fractions).
constexpr double on_step = 1e-9;

int rounded(double value) { return static_cast<int>(std::lround(value)); }

}  // namespace

// Tries steps from the finest up and takes the first that spans the values within the tick limit.
// For 11.3 to 18.7 and 5 ticks, a step of 1 needs 8 steps and 2 needs 5, both over the 4 allowed;
// 5 gives 10 to 20 in 2 steps.
ValueAxis value_axis(double lowest, double highest, int most_ticks) {
    most_ticks = std::max(most_ticks, 2);
    if (!std::isfinite(lowest) || !std::isfinite(highest)) lowest = highest = 0.0;
    if (highest < lowest) std::swap(lowest, highest);
    // The tolerance scales with the value but never drops below on_step itself, so values near 0
    // still compare sensibly.
    if (highest - lowest <= on_step * std::max(std::fabs(lowest), 1.0)) {
        // All values the same (one game): round steps about a unit either side of it,
        // none below 0 for a value that is not below it.
        const double middle = (lowest + highest) / 2;
        lowest = middle >= 0.0 ? std::max(middle - 1.0, 0.0) : middle - 1.0;
        highest = std::max(middle + 1.0, lowest + 1.0);
        if (most_ticks < 3) return {lowest, highest, highest - lowest};  // room for its two ends alone
    }
    // Starts at a tenth because tick_text writes one decimal; finer steps would give neighbouring
    // ticks the same text. 308 is the last power of ten a double holds.
    for (int power = -1; power <= 308; ++power) {
        for (const double factor : step_factors) {
            const double step = factor * std::pow(10.0, power);
            // In binary 0.3 / 0.1 comes out just under 3; without the allowance floor would give 2
            // and add an empty step below the lowest value.
            const double low = std::floor(lowest / step + on_step) * step;
            const double high = std::ceil(highest / step - on_step) * step;
            const double steps = std::round((high - low) / step);
            if (steps >= 1.0 && steps <= most_ticks - 1) return {low, high, step};
        }
    }
    // No round step fitted, as for -3 to 4 with two ticks, where the axis becomes a single step of
    // 7 between the values themselves.
    return {lowest, highest, highest - lowest};
}

std::string tick_text(double value) {
    if (std::fabs(value) < 0.05) value = 0.0;  // no "-0.0"
    return text::fixed_text(value, 1);
}

// The left limit is applied last and wins: a label wider than the space starts at left and runs
// past right.
int label_start(int centre, int width, int left, int right) {
    return std::max(left, std::min(centre - width / 2, right - width));
}

// With starts 4, 14, 24, 34, 44, 54, widths of 12 and a gap of 2, neighbours need 14 between
// starts: every label fails, every second gives 0, 2, 4. The last, 5, is too close to 4 but clear
// of 2, so it replaces 4.
std::vector<std::size_t> thinned_labels(const std::vector<int>& centres, const std::vector<int>& widths, int gap,
                                        int left, int right) {
    const std::size_t count = std::min(centres.size(), widths.size());
    if (count == 0) return {};
    const auto start = [&](std::size_t i) { return label_start(centres[i], widths[i], left, right); };
    const auto room_between = [&](std::size_t a, std::size_t b) { return start(b) >= start(a) + widths[a] + gap; };
    for (std::size_t every = 1;; ++every) {
        std::vector<std::size_t> shown{0};
        bool fits = true;
        for (std::size_t i = every; i < count && fits; i += every) {
            fits = room_between(shown.back(), i);
            shown.push_back(i);
        }
        if (!fits) continue;  // ends at every == count: the first label alone always fits
        const std::size_t last = count - 1;
        if (shown.back() != last) {
            if (room_between(shown.back(), last)) {
                shown.push_back(last);
            } else if (shown.size() >= 2 && room_between(shown[shown.size() - 2], last)) {
                shown.back() = last;
            }
        }
        return shown;
    }
}

std::pair<double, double> chart_value_range(const std::vector<ChartPoint>& points,
                                            const std::vector<ChartPoint>& second) {
    double lowest = 0.0, highest = 0.0;
    // Lets the first finite value replace the starting zeros, which would otherwise pull 0 into a
    // range such as 12 to 18.
    bool any = false;
    for (const auto* line : {&points, &second}) {
        for (const ChartPoint& p : *line) {
            if (!std::isfinite(p.y)) continue;
            lowest = any ? std::min(lowest, p.y) : p.y;
            highest = any ? std::max(highest, p.y) : p.y;
            any = true;
        }
    }
    return {lowest, highest};
}

std::vector<int> chart_places(const std::vector<ChartPoint>& points, const std::vector<ChartPoint>& second) {
    std::vector<int> places;
    for (const auto* line : {&points, &second}) {
        for (const ChartPoint& p : *line) places.push_back(p.x);
    }
    std::sort(places.begin(), places.end());
    places.erase(std::unique(places.begin(), places.end()), places.end());
    return places;
}

const std::string& chart_label_at(const std::vector<ChartPoint>& points, const std::vector<ChartPoint>& second,
                                  int x) {
    // Static, so that the reference returned for a place without a point stays valid after the
    // call.
    static const std::string none;
    for (const auto* line : {&points, &second}) {
        for (const ChartPoint& p : *line) {
            if (p.x == x) return p.label;
        }
    }
    return none;
}

ChartLayout lay_out_chart(const std::vector<ChartPoint>& points, const ChartLine& second_line, Rect box,
                          const ChartMetrics& metrics) {
    const std::vector<ChartPoint>& second = second_line.points;
    ChartLayout out;
    // At least 1, because the tick count below divides by it.
    const int line = std::max(metrics.text_height, 1);
    const int gap = std::max(metrics.gap, 0);
    const int tick = std::max(metrics.tick_length, 0);
    const auto width_of = [&](std::string_view text) { return metrics.text_width ? metrics.text_width(text) : 0; };
    // The points keep their marks clear of the axes.
    const int inset = std::max(metrics.mark_radius, 0) + 2;

    out.legend_y = box.y + gap + line / 2;
    const int plot_top = box.y + gap + line + gap;
    const int plot_bottom = box.y + box.h - gap / 2 - line - tick - 2;
    out.label_y = plot_bottom + tick + 2;
    const int inner_top = plot_top + inset;
    const int inner_bottom = std::max(plot_bottom - inset, inner_top);

    const auto [lowest, highest] = chart_value_range(points, second);
    // One tick for every two text lines of height, plus one: 145 units with text 12 high give 7.
    // It is at least 1, as the clamp of the steps below requires.
    const int most_ticks = (inner_bottom - inner_top) / (2 * line) + 1;
    out.axis = value_axis(lowest, highest, most_ticks);
    const ValueAxis& axis = out.axis;
    const auto y_of = [&](double value) {
        // A value that is not finite had no part in the range; its point still gets a place, at
        // the bottom, so places stay matched to points.
        if (!std::isfinite(value)) return inner_bottom;
        return rounded(inner_bottom - (value - axis.low) / (axis.high - axis.low) * (inner_bottom - inner_top));
    };

    // Built before the plot's left edge is known, since their widest text decides it; text_x is
    // filled in afterwards.
    std::vector<ChartTick> ticks;
    int widest = 0;
    // Never more ticks than asked for, whatever values came.
    const auto steps = std::clamp(static_cast<int>(std::lround((axis.high - axis.low) / axis.step)), 1, most_ticks);
    for (int k = 0; k <= steps; ++k) {
        const double value = axis.low + k * axis.step;
        ticks.push_back({.value = value, .y = y_of(value), .text_x = 0, .text = tick_text(value)});
        widest = std::max(widest, width_of(ticks.back().text));
    }
    const int plot_left = std::min(box.x + gap + widest + gap / 2 + tick, box.x + box.w - gap);
    const int plot_right = std::max(box.x + box.w - gap, plot_left);
    out.plot = {plot_left, plot_top, plot_right - plot_left, std::max(plot_bottom - plot_top, 0)};
    // Past here places has at least one entry, which front and back below rely on.
    if (points.empty() && second.empty()) return out;
    for (ChartTick& t : ticks) t.text_x = plot_left - tick - gap / 2 - width_of(t.text);
    out.ticks = std::move(ticks);

    const std::vector<int> places = chart_places(points, second);
    const int inner_left = plot_left + inset;
    const int inner_right = std::max(plot_right - inset, inner_left);
    const auto x_of = [&, low = places.front(), high = places.back()](int x) {
        if (high == low) return (inner_left + inner_right) / 2;  // a single game stands in the middle
        return rounded(inner_left + static_cast<double>(x - low) / (high - low) * (inner_right - inner_left));
    };
    for (const ChartPoint& p : points) out.places.push_back({.x = x_of(p.x), .y = y_of(p.y), .marked = p.marked});
    for (const ChartPoint& p : second) out.second_places.push_back({.x = x_of(p.x), .y = y_of(p.y)});
    // Both run parallel to places, whose sorted order gives thinned_labels its centres from left
    // to right.
    std::vector<int> centres, widths;
    for (const int x : places) {
        centres.push_back(x_of(x));
        widths.push_back(width_of(chart_label_at(points, second, x)));
    }
    // Half a gap inside the box, so that no label touches its frame, the last one
    // least of all.
    const int left = box.x + gap / 2, right = std::max(box.x + box.w - gap / 2, left);
    // The index counts places, not points of either line. The limits are those used in the
    // thinning, so the labels land where their spacing was tested.
    for (const std::size_t i : thinned_labels(centres, widths, gap, left, right)) {
        out.labels.push_back({.point = i,
                              .x = label_start(centres[i], widths[i], left, right),
                              .tick_x = centres[i],
                              .text = chart_label_at(points, second, places[i])});
    }

    // The legend at the top right, a mark before each text.
    const int mark = 2 * std::max(metrics.mark_radius, 0);
    const int marked_width = mark + gap / 2 + width_of(chart_marked_legend);
    const int unmarked_width = mark + gap / 2 + width_of(chart_unmarked_legend);
    // The second line's sample: a stretch of it, long enough to show its dashes.
    const int sample = 3 * std::max(mark, 4);
    const int second_width = second.empty() ? 0 : 2 * gap + sample + gap / 2 + width_of(second_line.name);
    // Ends flush with the plot's right edge. With a gap of 6, mark radius 3 and characters 7 wide,
    // the two items take 177 + 12 + 86 = 275, so the box must be at least 287 wide.
    const int legend_left = plot_right - marked_width - 2 * gap - unmarked_width - second_width;
    if (legend_left >= box.x + gap) {
        const int unmarked_left = legend_left + marked_width + 2 * gap;
        out.legend = {{.mark_x = legend_left + mark / 2, .text_x = legend_left + mark + gap / 2, .marked = true,
                       .text = chart_marked_legend},
                      {.mark_x = unmarked_left + mark / 2, .text_x = unmarked_left + mark + gap / 2, .marked = false,
                       .text = chart_unmarked_legend}};
        if (!second.empty()) {
            const int line_left = unmarked_left + unmarked_width + 2 * gap;
            // The text is a view, so the characters of the line's name must outlive the layout.
            out.legend.push_back({.mark_x = line_left + sample / 2,
                                  .text_x = line_left + sample + gap / 2,
                                  .marked = false,
                                  .text = second_line.name,
                                  .second_line = true,
                                  .line_left = line_left,
                                  .line_right = line_left + sample});
        }
    }
    return out;
}

}  // namespace teeward::dialogs
