#pragma once
// Where the parts of a chart of a series of points go in a box, for a service that
// draws it with its own toolkit: the plot inside the box after room for the value
// labels on the left, the legend above and the labels under the axis; a value axis
// of round steps that holds every point; which labels are written under the axis,
// thinned so that none overlaps the next; and every point's place. The units are
// the service's own (pixels, or a terminal's cells or dots): it measures its texts.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dialogs/dialog_types.hpp"
#include "dialogs/model_element.hpp"

namespace teeward::dialogs {

// The legend's texts, the same in every service.
inline constexpr std::string_view chart_marked_legend = "counted toward the index";
inline constexpr std::string_view chart_unmarked_legend = "not counted";
// A chart without points: the player has no index yet (the points start with it).
inline constexpr std::string_view chart_without_points = "No index yet: it takes 5 games.";

struct ChartMetrics {
    std::function<int(std::string_view)> text_width;  // of one line of text
    int text_height = 1;                              // of a line of text
    int mark_radius = 3;                              // of a point's mark
    int tick_length = 4;                              // of a tick on an axis
    int gap = 6;                                      // between texts, and around the plot
};

// The values at the bottom and top edges of the plot, a whole number of steps
// apart; a step is 1, 2 or 5 times a power of ten, never below a tenth.
struct ValueAxis {
    double low = 0.0;
    double high = 0.0;
    double step = 0.0;
    friend bool operator==(const ValueAxis&, const ValueAxis&) = default;
};

struct ChartTick {
    double value = 0.0;
    int y = 0;         // the tick's line
    int text_x = 0;    // the left end of its text, which ends left of the axis
    std::string text;  // the value as the axis writes it
};

// A label under the axis: the place it belongs to and where its text starts.
struct ChartLabel {
    std::size_t point = 0;  // its place's order along the axis (chart_places)
    int x = 0;      // the left end of its text
    int tick_x = 0;  // the point's place on the axis
    std::string text;
};

struct ChartPlace {
    int x = 0;
    int y = 0;
    bool marked = false;
};

struct LegendItem {
    int mark_x = 0;  // the centre of its mark
    int text_x = 0;  // the left end of its text
    bool marked = false;
    std::string_view text;
    // The second line's entry: a stretch of that line, from line_left to line_right,
    // with its mark at mark_x.
    bool second_line = false;
    int line_left = 0;
    int line_right = 0;
};

struct ChartLayout {
    Rect plot{};            // the axes are its left and bottom edges
    ValueAxis axis{};
    std::vector<ChartTick> ticks;    // bottom up
    std::vector<ChartLabel> labels;  // left to right
    std::vector<ChartPlace> places;  // one a point, in the points' order
    std::vector<ChartPlace> second_places;  // one a point of the second line, in its order
    int legend_y = 0;                // the middle of the legend's line
    // The marked item first, then the unmarked, then the second line's when it has
    // points; none when they do not all fit.
    std::vector<LegendItem> legend;
    int label_y = 0;                 // the top of the line of labels under the axis
};

// The layout of the points in the box, the second line's beside them on the same
// axes; without points, only the plot.
ChartLayout lay_out_chart(const std::vector<ChartPoint>& points, const ChartLine& second_line, Rect box,
                          const ChartMetrics& metrics);
inline ChartLayout lay_out_chart(const std::vector<ChartPoint>& points, Rect box, const ChartMetrics& metrics) {
    return lay_out_chart(points, ChartLine{}, box, metrics);
}

// The lowest and highest finite value of the points of both lines (0 and 0 for none).
std::pair<double, double> chart_value_range(const std::vector<ChartPoint>& points,
                                            const std::vector<ChartPoint>& second);
// The places along the axis of the points of both lines, each once, in order.
std::vector<int> chart_places(const std::vector<ChartPoint>& points, const std::vector<ChartPoint>& second);
// The label at a place: the first line's point's there, else the second line's.
const std::string& chart_label_at(const std::vector<ChartPoint>& points, const std::vector<ChartPoint>& second,
                                  int x);

// The axis for values from lowest to highest with at most `most_ticks` ticks (2 or
// more). When all values are the same, the axis runs in round steps from about a
// unit below them (never below 0 for a value of 0 or more) to about a unit above.
ValueAxis value_axis(double lowest, double highest, int most_ticks);
// A tick's value as the axis writes it, to a tenth.
std::string tick_text(double value);

// The labels written, by index: every k-th from the first, for the smallest k that
// keeps `gap` between neighbours, and the last one too when there is room for it
// (instead of the one before it, if need be). `centres` are the points' places,
// left to right, `widths` their labels' widths; a label is centred on its point but
// kept between `left` and `right`.
std::vector<std::size_t> thinned_labels(const std::vector<int>& centres, const std::vector<int>& widths, int gap,
                                        int left, int right);
// Where a label of that width centred on `centre` starts, kept between left and right.
int label_start(int centre, int width, int left, int right);

}  // namespace teeward::dialogs
