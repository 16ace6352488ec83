/*
 * Draws one or two series as plain text and compares the whole picture, character by character.
 * The numbers after the points are the plot's columns and rows, without the frame and the axis
 * texts. Blanks at the ends of lines count.
 */
#include "dialogs/chart_text.hpp"

#include <gtest/gtest.h>

namespace teeward::dialogs {
namespace {

TEST(ChartText, PlotsEachPointAtItsValueWithTheAxisAndTheFirstAndLastLabels) {
    const std::vector<ChartPoint> points{
        {1, 0.0, "11/02/96", false}, {2, 12.4, "11/10/96", true}, {3, 6.2, "11/16/96", true}};
    // Games 1 to 3 spread over 21 columns stand in columns 0, 10 and 20. The last label ends at
    // the right edge, and the middle one is not written.
    EXPECT_EQ(chart_text(points, 21, 3),
              "  12.4 |          *          \n"
              "       |                    *\n"
              "   0.0 |o                    \n"
              "       +---------------------\n"
              "        11/02/96     11/16/96\n"
              "* counted toward the index   o not counted");
}

TEST(ChartText, ASecondLineAsPlusesOnTheSameAxisWithItsKey) {
    const std::vector<ChartPoint> points{{2, 4.0, "b", true}, {3, 2.0, "c", false}};
    const ChartLine second{.name = "second line", .points = {{1, 0.0, "a", false}, {2, 4.0, "b", false}, {3, 3.0, "c", false}}};
    // In game 2 both lines are at 4.0, and the first line's mark covers the plus.
    EXPECT_EQ(chart_text(points, second, 5, 5),
              "   4.0 |  *  \n"
              "       |    +\n"
              "       |    o\n"
              "       |     \n"
              "   0.0 |+    \n"
              "       +-----\n"
              "        a   c\n"
              "* counted toward the index   o not counted\n"
              "+ second line");
}

TEST(ChartText, AFlatSeriesSitsInTheMiddleAndNoPointsSaySo) {
    // A flat 5.0 gets an axis from 4.0 to 6.0, so it falls in the middle row.
    const std::string flat = chart_text({{1, 5.0, "a", false}, {2, 5.0, "b", false}}, 4, 3);
    EXPECT_EQ(flat.substr(0, flat.find("+")),
              "   6.0 |    \n"
              "       |o  o\n"
              "   4.0 |    \n"
              "       ");
    EXPECT_EQ(chart_text({}), "No index yet: it takes 5 games.");
}

}  // namespace
}  // namespace teeward::dialogs
