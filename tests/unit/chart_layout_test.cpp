/*
 * Checks the geometry of a chart without drawing it: points, metrics and a box go into
 * lay_out_chart, and the tests examine the plot, axis, places, ticks, labels and legend that come
 * back. Text is measured through a function in the metrics, so a made-up font of fixed width lets
 * the expected positions be worked out by hand. One parameterized test holds rules that must be
 * true for very different series, while the others pin single cases. The parts the layout rests
 * on, value_axis, tick_text, thinned_labels and label_start, are then tested alone with exact
 * numbers.
 */
#include "dialogs/chart_layout.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace teeward::dialogs {
namespace {

// A fixed-width font: six units a character, lines ten high.
ChartMetrics metrics() {
    // With this font a date such as 12/01/96 is 48 units wide. The checks below repeat the 6, the
    // 10 and the gap of 6 as plain numbers, so a change here has to be made there too.
    return {.text_width = [](std::string_view text) { return static_cast<int>(text.size()) * 6; },
            .text_height = 10,
            .mark_radius = 3,
            .tick_length = 4,
            .gap = 6};
}

// Game numbers start at 1 and the first point is marked, then every other one. Days run from 01 to
// 28 and start again, so each label is a possible date of eight characters and all labels have the
// same width.
std::vector<ChartPoint> series(const std::vector<double>& values) {
    std::vector<ChartPoint> points;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const int day = static_cast<int>(i % 28) + 1;
        points.push_back({.x = static_cast<int>(i) + 1,
                          .y = values[i],
                          .label = "12/" + std::string(day < 10 ? "0" : "") + std::to_string(day) + "/96",
                          .marked = i % 2 == 0});
    }
    return points;
}

// Strictly inside: a point on the plot's border does not count.
bool inside(const ChartPlace& p, const Rect& r) {
    return p.x > r.x && p.x < r.x + r.w && p.y > r.y && p.y < r.y + r.h;
}

struct ChartCase {
    const char* name;
    std::vector<double> values;
    Rect box;
};

class ChartLayoutCases : public ::testing::TestWithParam<ChartCase> {};

// Whatever the points: every one inside the plot, in the order of the series from
// left to right, higher values higher up, the axis holding every value with ticks
// from its bottom to its top, the first label written and no label over the next.
TEST_P(ChartLayoutCases, PlacesEveryPointInsideThePlotAndNoLabelOverTheNext) {
    const ChartCase& c = GetParam();
    const auto points = series(c.values);
    const ChartLayout layout = lay_out_chart(points, c.box, metrics());
    ASSERT_EQ(layout.places.size(), points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const ChartPlace& p = layout.places[i];
        EXPECT_TRUE(inside(p, layout.plot)) << c.name << " point " << i;
        EXPECT_EQ(p.marked, points[i].marked);
        EXPECT_LE(layout.axis.low, points[i].y);
        EXPECT_GE(layout.axis.high, points[i].y);
        // The checks below compare a point with the one before it, which the first does not have.
        if (i == 0) continue;
        EXPECT_GT(p.x, layout.places[i - 1].x) << c.name << " point " << i;
        const double rise = points[i].y - points[i - 1].y;
        const int drop = p.y - layout.places[i - 1].y;  // down the screen
        // Together these two lines also say that equal values stand at exactly the same height,
        // and that neighbours with different values are never rounded to the same row.
        EXPECT_EQ(drop < 0, rise > 0) << c.name << " point " << i;
        EXPECT_EQ(drop > 0, rise < 0) << c.name << " point " << i;
    }
    ASSERT_GE(layout.ticks.size(), 2u);
    EXPECT_EQ(layout.ticks.front().value, layout.axis.low);
    // The top is compared with a tolerance because a step such as 0.2 has no exact double, so a
    // sum of steps can miss the end by a rounding error.
    EXPECT_NEAR(layout.ticks.back().value, layout.axis.high, 1e-9);
    for (const ChartTick& t : layout.ticks) {
        EXPECT_GE(t.text_x, c.box.x) << c.name << " tick " << t.text;
        // Tick texts stand between the box's left edge and the plot, and end before the plot
        // begins.
        EXPECT_LT(t.text_x + 6 * static_cast<int>(t.text.size()), layout.plot.x) << c.name << " tick " << t.text;
        EXPECT_GE(t.y, layout.plot.y);
        EXPECT_LE(t.y, layout.plot.y + layout.plot.h);
    }
    ASSERT_FALSE(layout.labels.empty());
    EXPECT_EQ(layout.labels.front().point, 0u);
    if (points.size() > 1 && c.box.w >= 300) {  // the last label whole where there is room for two
        EXPECT_EQ(layout.labels.back().point, points.size() - 1) << c.name;
    }
    for (std::size_t i = 0; i < layout.labels.size(); ++i) {
        const ChartLabel& l = layout.labels[i];
        // The tick stays under its point even where the label's text was moved sideways to stay in
        // the box.
        EXPECT_EQ(l.tick_x, layout.places[l.point].x);
        // Whole, and clear of the box's frame by half a gap: the last one too.
        EXPECT_GE(l.x, c.box.x + 3) << c.name << " label " << i;
        EXPECT_LE(l.x + 6 * static_cast<int>(l.text.size()), c.box.x + c.box.w - 3) << c.name << " label " << i;
        if (i > 0) {
            const ChartLabel& before = layout.labels[i - 1];
            // Between two labels there must be a full gap of 6, not just no overlap.
            EXPECT_GE(l.x, before.x + 6 * static_cast<int>(before.text.size()) + 6) << c.name << " label " << i;
        }
    }
    // The row of labels lies under the plot, and its height of 10 still fits in the box.
    EXPECT_GT(layout.label_y, layout.plot.y + layout.plot.h);
    EXPECT_LE(layout.label_y + 10, c.box.y + c.box.h);
}

// 200 games with values from -2.0 to 8.0 and no randomness. From one game to the next the value
// rises by 3.7 or falls by 6.4, so each step is large enough to show as a change of height, while
// the points are crowded to under 3 units each.
std::vector<double> many_games() {
    std::vector<double> values;
    for (int i = 0; i < 200; ++i) values.push_back((i * 37 % 101) / 10.0 - 2.0);
    return values;
}

INSTANTIATE_TEST_SUITE_P(
    Series, ChartLayoutCases,
    ::testing::Values(ChartCase{"one point", {12.3}, {0, 0, 570, 375}},
                      ChartCase{"flat", {8.0, 8.0, 8.0, 8.0}, {0, 0, 570, 375}},
                      ChartCase{"negative", {-1.5, -3.2, 0.0, 2.4, -0.1}, {10, 20, 400, 200}},
                      ChartCase{"many games", many_games(), {0, 0, 570, 375}},
                      ChartCase{"narrow box", {3.0, 4.1, 5.2, 4.0, 3.3, 2.2}, {0, 0, 120, 80}}),
    [](const auto& info) {
        // GoogleTest allows letters, digits and underscores in the name of a parameterized test,
        // so the blanks are replaced.
        std::string name = info.param.name;
        for (char& ch : name) {
            if (ch == ' ') ch = '_';
        }
        return name;
    });

TEST(ChartLayout, ASingleGameStandsInTheMiddleOfThePlot) {
    const ChartLayout layout = lay_out_chart(series({12.3}), {0, 0, 570, 375}, metrics());
    ASSERT_EQ(layout.places.size(), 1u);
    const Rect& plot = layout.plot;
    EXPECT_NEAR(layout.places[0].x, plot.x + plot.w / 2.0, 1.0);
    EXPECT_NEAR(layout.places[0].y, plot.y + plot.h / 2.0, 1.0);
    // One value gets about a unit on either side, 11.3 to 13.3, widened to whole steps of 0.2:
    // 11.2 and 13.4. Their middle is 12.3, which puts the point at half the plot's height.
    EXPECT_NEAR(layout.axis.low, 11.2, 1e-9);
    EXPECT_NEAR(layout.axis.high, 13.4, 1e-9);
    EXPECT_NEAR(layout.axis.step, 0.2, 1e-9);
    ASSERT_EQ(layout.labels.size(), 1u);
    EXPECT_EQ(layout.labels[0].text, "12/01/96");
}

TEST(ChartLayout, ALegendForMarkedAndOtherPointsWhenThereIsRoom) {
    const ChartLayout wide = lay_out_chart(series({1.0, 2.0}), {0, 0, 570, 375}, metrics());
    ASSERT_EQ(wide.legend.size(), 2u);
    EXPECT_TRUE(wide.legend[0].marked);
    EXPECT_EQ(wide.legend[0].text, chart_marked_legend);
    EXPECT_FALSE(wide.legend[1].marked);
    // The second entry starts after the end of the first one's text, and the line below checks
    // that it ends within the plot.
    EXPECT_GT(wide.legend[1].mark_x, wide.legend[0].text_x + 6 * static_cast<int>(chart_marked_legend.size()));
    EXPECT_LE(wide.legend[1].text_x + 6 * static_cast<int>(chart_unmarked_legend.size()),
              wide.plot.x + wide.plot.w);
    EXPECT_LT(wide.legend_y, wide.plot.y);
    // In a narrow box the legend is left out as a whole, not cut short.
    EXPECT_TRUE(lay_out_chart(series({1.0, 2.0}), {0, 0, 120, 80}, metrics()).legend.empty());
}

// A second line starting before the first (at x 3, the first at x 5), higher and
// lower than it: the axis holds both, the places run from the second line's first.
ChartLine second_line_from(int first_x, const std::vector<double>& values) {
    // Labels are "d" and the game number, so a test can tell which line a label came from.
    ChartLine line{.name = "second", .points = {}};
    for (std::size_t i = 0; i < values.size(); ++i) {
        const int x = first_x + static_cast<int>(i);
        line.points.push_back({.x = x, .y = values[i], .label = "d" + std::to_string(x), .marked = false});
    }
    return line;
}

TEST(ChartLayout, TheAxisAndThePlacesHoldBothLines) {
    // The series has games 1 to 3 and the loop moves them to 5 to 7. The second line has games 3
    // to 7, so its indexes 2 and 4 are the same games as indexes 0 and 2 here.
    std::vector<ChartPoint> first = series({9.5, 9.9, 10.4});
    for (auto& p : first) p.x += 4;  // games 5 to 7
    const ChartLine second = second_line_from(3, {7.9, 8.9, 9.9, 9.4, 12.6});
    const Rect box{0, 0, 570, 375};
    const ChartLayout layout = lay_out_chart(first, second, box, metrics());
    // The lowest and the highest value both come from the second line, so an axis made from the
    // first line alone would fail.
    EXPECT_LE(layout.axis.low, 7.9);
    EXPECT_GE(layout.axis.high, 12.6);
    ASSERT_EQ(layout.places.size(), first.size());
    ASSERT_EQ(layout.second_places.size(), second.points.size());
    for (const auto& p : layout.places) EXPECT_TRUE(inside(p, layout.plot));
    for (const auto& p : layout.second_places) EXPECT_TRUE(inside(p, layout.plot));
    // One place a game: the same game is at the same x on both lines, the second
    // line's first game at the left, the last at the right.
    EXPECT_EQ(layout.places[0].x, layout.second_places[2].x);
    EXPECT_EQ(layout.places[2].x, layout.second_places[4].x);
    EXPECT_LT(layout.second_places[0].x, layout.places[0].x);
    EXPECT_GT(layout.second_places[4].y, layout.plot.y);
    EXPECT_LT(layout.second_places[4].y, layout.places[2].y);  // 12.6 above 10.4
    EXPECT_GT(layout.second_places[0].y, layout.places[0].y);  // 7.9 below 9.5
    // The labels come from both: the first one is the second line's first game's.
    ASSERT_FALSE(layout.labels.empty());
    // Game 3 exists on the second line only, so the label must be taken from there.
    EXPECT_EQ(layout.labels.front().text, "d3");
    EXPECT_EQ(layout.labels.front().tick_x, layout.second_places[0].x);
    EXPECT_EQ(layout.labels.back().text, first.back().label);  // the first line's where both have one
    // Its legend entry after the other two, within the plot's width.
    ASSERT_EQ(layout.legend.size(), 3u);
    EXPECT_FALSE(layout.legend[1].second_line);
    const LegendItem& entry = layout.legend[2];
    EXPECT_TRUE(entry.second_line);
    EXPECT_EQ(entry.text, "second");
    EXPECT_GT(entry.line_left, layout.legend[1].text_x + 6 * static_cast<int>(chart_unmarked_legend.size()));
    // The entry's sample is a piece of line with the mark between its ends, and the text follows
    // to the right.
    EXPECT_LT(entry.line_left, entry.mark_x);
    EXPECT_LT(entry.mark_x, entry.line_right);
    EXPECT_LT(entry.line_right, entry.text_x);
    EXPECT_LE(entry.text_x + 6 * static_cast<int>(entry.text.size()), layout.plot.x + layout.plot.w);
}

TEST(ChartLayout, WithoutASecondLineTheChartIsAsWithOne) {
    const auto first = series({3.0, 4.1, 5.2});
    const Rect box{0, 0, 570, 375};
    const ChartLayout alone = lay_out_chart(first, box, metrics());
    // An empty second line must change nothing: same axis, same heights and no third legend entry.
    const ChartLayout with_none = lay_out_chart(first, ChartLine{.name = "second", .points = {}}, box, metrics());
    EXPECT_EQ(with_none.axis, alone.axis);
    EXPECT_EQ(with_none.legend.size(), 2u);
    EXPECT_TRUE(with_none.second_places.empty());
    ASSERT_EQ(with_none.places.size(), alone.places.size());
    for (std::size_t i = 0; i < alone.places.size(); ++i) EXPECT_EQ(with_none.places[i].y, alone.places[i].y);
    // A second line alone (no index of the first yet) is still drawn.
    const ChartLayout second_alone = lay_out_chart({}, second_line_from(3, {7.9, 8.9}), box, metrics());
    // The axis is made from the second line's values when the first has none, so there are ticks
    // as well.
    EXPECT_EQ(second_alone.second_places.size(), 2u);
    EXPECT_FALSE(second_alone.ticks.empty());
}

// Without a value there is nothing to make an axis from, so the ticks are empty too, but the plot
// keeps its size.
TEST(ChartLayout, NoPointsGiveAPlotAndNothingInIt) {
    const ChartLayout layout = lay_out_chart({}, {0, 0, 300, 200}, metrics());
    EXPECT_GT(layout.plot.w, 0);
    EXPECT_GT(layout.plot.h, 0);
    EXPECT_TRUE(layout.places.empty());
    EXPECT_TRUE(layout.labels.empty());
    EXPECT_TRUE(layout.ticks.empty());
}

TEST(ChartLayout, ABoxTooSmallForAnythingStillGivesPlacesInIt) {
    // A box of 4 by 4 is smaller than one line of text. Subtracting the margins must not make the
    // plot's width or height negative, and each point still gets a place.
    const ChartLayout layout = lay_out_chart(series({1.0, 5.0, 3.0}), {0, 0, 4, 4}, metrics());
    EXPECT_EQ(layout.places.size(), 3u);
    EXPECT_GE(layout.plot.w, 0);
    EXPECT_GE(layout.plot.h, 0);
}

// The field most_ticks is an upper limit, both ends counted; the axis may have fewer.
struct AxisCase {
    double lowest, highest;
    int most_ticks;
    ValueAxis axis;
};

class ValueAxisCases : public ::testing::TestWithParam<AxisCase> {};

TEST_P(ValueAxisCases, RoundStepsThatHoldEveryValue) {
    const AxisCase& c = GetParam();
    const ValueAxis axis = value_axis(c.lowest, c.highest, c.most_ticks);
    EXPECT_NEAR(axis.low, c.axis.low, 1e-9);
    EXPECT_NEAR(axis.high, c.axis.high, 1e-9);
    EXPECT_NEAR(axis.step, c.axis.step, 1e-9);
}

// Steps are 1, 2 or 5 times a power of ten, and the smallest that keeps within the limit is taken:
// 0 to 54 by 5 needs 12 ticks, so 10 is used and the top becomes 60. Steps stop at 0.1, so 10.1 to
// 10.3 has three ticks though 11 are allowed. Round ticks around 0 number at least three, so in
// the last case, with two allowed, the ends themselves are used and the step is their distance,
// 2.0.
INSTANTIATE_TEST_SUITE_P(Values, ValueAxisCases,
                         ::testing::Values(AxisCase{0.0, 10.0, 11, {0.0, 10.0, 1.0}},
                                           AxisCase{0.0, 10.0, 6, {0.0, 10.0, 2.0}},
                                           AxisCase{0.0, 10.0, 3, {0.0, 10.0, 5.0}},
                                           AxisCase{9.5, 12.4, 11, {9.5, 12.5, 0.5}},
                                           AxisCase{10.1, 10.3, 11, {10.1, 10.3, 0.1}},
                                           AxisCase{-3.2, 2.4, 8, {-4.0, 3.0, 1.0}},
                                           AxisCase{-3.2, -1.5, 11, {-3.2, -1.4, 0.2}},
                                           AxisCase{0.0, 54.0, 10, {0.0, 60.0, 10.0}},
                                           // One value: round steps about a unit either side,
                                           // none below 0 for a value of 0 or more.
                                           AxisCase{7.0, 7.0, 11, {6.0, 8.0, 0.2}},
                                           AxisCase{16.6, 16.6, 5, {15.0, 18.0, 1.0}},
                                           AxisCase{0.0, 0.0, 11, {0.0, 1.0, 0.1}},
                                           AxisCase{0.5, 0.5, 11, {0.0, 1.6, 0.2}},
                                           AxisCase{-0.4, -0.4, 2, {-1.4, 0.6, 2.0}}));

TEST(TickText, ATenthAndNoMinusBeforeZero) {
    EXPECT_EQ(tick_text(12.0), "12.0");
    EXPECT_EQ(tick_text(-3.4000000001), "-3.4");
    // Rounded to a tenth this is a negative zero, which plain formatting would write as "-0.0".
    EXPECT_EQ(tick_text(-1e-12), "0.0");
    EXPECT_EQ(tick_text(0.30000000000000004), "0.3");
}

// The box starts at 0 and ends at right; shown holds indexes into centres.
struct ThinningCase {
    const char* name;
    std::vector<int> centres;
    int width;  // of every label
    int right;
    std::vector<std::size_t> shown;
};

class ThinningCases : public ::testing::TestWithParam<ThinningCase> {};

TEST_P(ThinningCases, EveryKthLabelAndTheLastWhenItFits) {
    const ThinningCase& c = GetParam();
    const std::vector<int> widths(c.centres.size(), c.width);
    // The 6 is the smallest gap between two labels and the 0 is the left edge.
    EXPECT_EQ(thinned_labels(c.centres, widths, 6, 0, c.right), c.shown) << c.name;
}

// A label of 48 and a gap of 6 need 54 units, so centres 30 apart allow every second label. With
// six of them that gives 0, 2 and 4, but the last label, from 156 to 204, would cover number 4,
// which ends at 174, so 4 gives way to 5. At 178 the last label is first pushed back to 132 to 180
// and still clears number 2, which ends at 114. When the last would cover the first, the first
// stays.
INSTANTIATE_TEST_SUITE_P(
    Dates, ThinningCases,
    ::testing::Values(ThinningCase{"all fit", {30, 90, 150, 210}, 48, 240, {0, 1, 2, 3}},
                      ThinningCase{"every second", {30, 60, 90, 120, 150}, 48, 180, {0, 2, 4}},
                      ThinningCase{"last instead of the one before", {30, 60, 90, 120, 150, 180}, 48, 210,
                                   {0, 2, 5}},
                      ThinningCase{"last kept off the edge", {30, 60, 90, 120, 150, 178}, 48, 180, {0, 2, 5}},
                      ThinningCase{"only the first", {100, 101, 102}, 48, 200, {0}},
                      ThinningCase{"one", {50}, 48, 100, {0}},
                      ThinningCase{"none", {}, 48, 100, {}}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& ch : name) {
            if (ch == ' ') ch = '_';
        }
        return name;
    });

TEST(LabelStart, CentredOnItsPointButKeptInTheBox) {
    // Half of 48 to the left of 100 is 76. At 10 the start would be -14, so it becomes 0; at 560
    // it would be 536, but the label has to end by 570, so it starts at 522.
    EXPECT_EQ(label_start(100, 48, 0, 570), 76);
    EXPECT_EQ(label_start(10, 48, 0, 570), 0);
    EXPECT_EQ(label_start(560, 48, 0, 570), 522);
    // A label wider than the box cannot keep both edges, and the left one wins, so the start of
    // the text stays visible.
    EXPECT_EQ(label_start(50, 200, 0, 100), 0);
}

}  // namespace
}  // namespace teeward::dialogs
