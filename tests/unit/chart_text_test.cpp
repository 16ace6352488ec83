#include "dialogs/chart_text.hpp"

#include <gtest/gtest.h>

namespace teeward::dialogs {
namespace {

TEST(ChartText, PlotsEachPointAtItsValueWithTheAxisAndTheFirstAndLastLabels) {
    const std::vector<ChartPoint> points{
        {1, 0.0, "11/02/96", false}, {2, 12.4, "11/10/96", true}, {3, 6.2, "11/16/96", true}};
    EXPECT_EQ(chart_text(points, 21, 3),
              "  12.4 |          *          \n"
              "       |                    *\n"
              "   0.0 |o                    \n"
              "       +---------------------\n"
              "        11/02/96     11/16/96\n"
              "* counted toward the index   o not counted");
}

TEST(ChartText, AFlatSeriesSitsInTheMiddleAndNoPointsSaySo) {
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
