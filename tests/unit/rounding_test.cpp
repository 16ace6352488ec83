#include "database/rounding.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace teeward::database {
namespace {

TEST(Rounding, HalfEvenWhenStoringIntoAnInteger) {
    const double cases[][2] = {{0.5, 0},   {1.5, 2},   {2.5, 2},   {3.5, 4},   {-0.5, 0},
                               {-1.5, -2}, {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {7, 7},
                               {-7.6, -8}, {12.45 * 10, 124}};
    for (const auto& c : cases) EXPECT_EQ(round_half_even(c[0]), c[1]) << c[0];
}

TEST(Rounding, HalfUpForNetScores) {
    const double cases[][2] = {{0.5, 1}, {1.5, 2}, {2.5, 3}, {-0.5, 0}, {-1.5, -1},
                               {-2.5, -2}, {71.49, 71}, {71.5, 72}, {-3.7, -4}};
    for (const auto& c : cases) EXPECT_EQ(round_half_up(c[0]), c[1]) << c[0];
}

TEST(Rounding, ToInt16OnlyWhenTheRoundedValueFits) {
    EXPECT_EQ(to_int16(32767.4), 32767);
    EXPECT_EQ(to_int16(32767.5), std::nullopt);  // rounds to 32768
    EXPECT_EQ(to_int16(-32768.5), -32768);        // half to even stays inside
    EXPECT_EQ(to_int16(-32769), std::nullopt);
    EXPECT_EQ(to_int16(2.5), 2);
    EXPECT_EQ(to_int16(-0.0), 0);
    EXPECT_EQ(to_int16(1e300), std::nullopt);
    EXPECT_EQ(to_int16(HUGE_VAL), std::nullopt);
    EXPECT_EQ(to_int16(std::nan("")), std::nullopt);
}

}  // namespace
}  // namespace teeward::database
