// The trend chart in braille cells.
#include "dialogs/terminal/braille_chart.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace teeward::dialogs::terminal {
namespace {

std::vector<ChartPoint> series(const std::vector<double>& ys, const std::vector<bool>& marked = {}) {
    std::vector<ChartPoint> points;
    for (std::size_t i = 0; i < ys.size(); ++i) {
        points.push_back({.x = static_cast<int>(i) + 1,
                          .y = ys[i],
                          .label = "12/" + std::string(i < 9 ? "0" : "") + std::to_string(i + 1) + "/96",
                          .marked = i < marked.size() && marked[i]});
    }
    return points;
}

TEST(BrailleChart, EachCellsDotsMakeItsCharacter) {
    const struct {
        bool dots[2][4];
        wchar_t cell;
    } cases[] = {
        {{{false, false, false, false}, {false, false, false, false}}, L' '},
        {{{true, false, false, false}, {false, false, false, false}}, L'\u2801'},   // dot 1
        {{{false, false, false, true}, {false, false, false, false}}, L'\u2840'},   // dot 7
        {{{false, false, false, false}, {true, false, false, false}}, L'\u2808'},   // dot 4
        {{{false, false, false, false}, {false, false, false, true}}, L'\u2880'},   // dot 8
        {{{true, true, true, true}, {true, true, true, true}}, L'\u28FF'},
    };
    for (const auto& c : cases) EXPECT_EQ(braille_cell(c.dots), c.cell);
}

TEST(BrailleChart, ValuesOnTheLeftDatesUnderTheAxisTheKeyBelow) {
    const auto rows = braille_chart(series({0.0, 5.0, 10.0}, {true, false, false}), 40, 8);
    ASSERT_EQ(rows.size(), 8u);
    for (const auto& row : rows) EXPECT_LE(row.size(), 40u);
    EXPECT_EQ(rows[0].substr(0, 8), L"  10.0 \u2502");
    EXPECT_EQ(rows[2].substr(0, 8), L"   5.0 \u2502");
    EXPECT_EQ(rows[4].substr(0, 8), L"   0.0 \u2502");
    EXPECT_EQ(rows[5].substr(0, 8), L"       \u2514");
    // The first point is at the plot's left edge and the last at its right: the
    // first date starts there, the last ends there, and the one between starts at
    // its point, a blank before the last.
    EXPECT_EQ(rows[6], L"        12/01/96       12/02/96 12/03/96");
    EXPECT_EQ(rows[5][8], L'\u252C');
    EXPECT_EQ(rows[5].back(), L'\u252C');
    EXPECT_EQ(rows[7], L"        \u25CF counted toward the index");
    // The lowest point (marked) is on the bottom row, the highest at the top right.
    EXPECT_EQ(rows[4][8], L'\u25CF');
    EXPECT_NE(rows[0].back(), L' ');
}

TEST(BrailleChart, TheLineJoinsThePointsWithoutGaps) {
    // A rising line over a plot 16 cells wide and 4 high: every column of cells
    // between the ends has dots.
    const auto rows = braille_chart(series({1.0, 9.0}), 24, 7);
    ASSERT_EQ(rows.size(), 7u);
    for (std::size_t col = 8; col < 24; ++col) {
        bool dotted = false;
        for (std::size_t r = 0; r < 4; ++r) dotted = dotted || rows[r][col] != L' ';
        EXPECT_TRUE(dotted) << col;
    }
}

TEST(BrailleChart, DatesThatWouldTouchAreLeftOutButTheLastStays) {
    const auto rows = braille_chart(series({3, 4, 5, 6, 7, 8, 9, 10, 11, 12}), 40, 8);
    const std::wstring& dates = rows[6];
    EXPECT_EQ(dates.substr(8, 8), L"12/01/96");
    EXPECT_EQ(dates.substr(dates.size() - 8), L"12/10/96");
    // Every label shown is whole, with blanks between them.
    std::wistringstream words(dates);
    std::wstring word;
    int shown = 0;
    while (words >> word) {
        EXPECT_EQ(word.size(), 8u) << word;
        ++shown;
    }
    EXPECT_GE(shown, 3);
    EXPECT_LT(shown, 10);
}

TEST(BrailleChart, AFlatLineAndASinglePointSitInTheMiddle) {
    const auto flat = braille_chart(series({7.0, 7.0, 7.0}), 30, 8);
    EXPECT_EQ(flat[0].substr(0, 7), L"   8.0 ");
    EXPECT_EQ(flat[4].substr(0, 7), L"   6.0 ");
    const auto one = braille_chart(series({4.2}, {true}), 30, 8);
    EXPECT_EQ(one[2].substr(0, 7), L"   4.2 ");
    EXPECT_NE(one[2].find(L'\u25CF'), std::wstring::npos);
    EXPECT_EQ(one[6], L"            12/01/96");  // ending under the point
}

TEST(BrailleChart, ASecondLineInDashesOnTheSameAxisWithItsKey) {
    // The first line from its third place on; the second, flat along the bottom, from
    // the first place, then up to the top.
    auto first = series({5.0, 6.0});
    for (auto& p : first) p.x += 2;
    ChartLine second{.name = "second line", .points = {}};
    for (int x = 1; x <= 3; ++x) second.points.push_back({.x = x, .y = 0.0, .label = "day " + std::to_string(x)});
    second.points.push_back({.x = 4, .y = 10.0, .label = "day 4"});
    const auto rows = braille_chart(first, second, 40, 9);
    ASSERT_EQ(rows.size(), 9u);  // a row of plot less for the second key
    EXPECT_EQ(rows[0].substr(0, 8), L"  10.0 \u2502");
    EXPECT_EQ(rows[4].substr(0, 8), L"   0.0 \u2502");
    EXPECT_EQ(rows[6].substr(8, 5), L"day 1");  // the second line's first place
    EXPECT_EQ(rows[7], L"        \u25CF counted toward the index");
    EXPECT_EQ(rows[8], L"        \u254C second line");
    // Along the bottom the second line is dashes: cells with dots and cells without.
    int dotted = 0, blank = 0;
    for (std::size_t col = 8; col < 30; ++col) (rows[4][col] == L' ' ? blank : dotted) += 1;
    EXPECT_GT(dotted, 4);
    EXPECT_GT(blank, 4);
    // Without points of its own, the chart is as before.
    EXPECT_EQ(braille_chart(first, ChartLine{.name = "second line", .points = {}}, 40, 9), braille_chart(first, 40, 9));
}

TEST(BrailleChart, TooFewCellsOrNoPointsGiveNothing) {
    EXPECT_TRUE(braille_chart({}, 60, 12).empty());
    EXPECT_TRUE(braille_chart(series({1, 2}), 15, 12).empty());
    EXPECT_TRUE(braille_chart(series({1, 2}), 60, 5).empty());
}

}  // namespace
}  // namespace teeward::dialogs::terminal
