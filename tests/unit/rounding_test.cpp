/*
 * Checks the two rounding rules and the conversion to a 16-bit integer on halves, signed zeros,
 * huge values and NaN. The rules differ only on exact halves: 2.5 becomes 2 under half-even and 3
 * under half-up.
 */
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

TEST(Rounding, ZerosKeepTheirSignAndWholeValuesStay) {
    // Zeros compare equal whatever their sign, so the sign bit has to be tested separately.
    EXPECT_TRUE(std::signbit(round_half_even(-0.3)));
    EXPECT_TRUE(std::signbit(round_half_even(-0.0)));
    EXPECT_FALSE(std::signbit(round_half_even(-0.5)));  // -1 pulled back to the even 0
    EXPECT_FALSE(std::signbit(round_half_even(0.5)));
    EXPECT_FALSE(std::signbit(round_half_up(-0.5)));
    EXPECT_TRUE(std::signbit(round_half_up(-0.7)));
    // From 2^52 upwards a double has no fraction left, so rounding must return such values
    // unchanged.
    for (const double whole : {0x1p52, -0x1p52 - 2, 1e300, HUGE_VAL, -HUGE_VAL}) {
        EXPECT_EQ(round_half_even(whole), whole);
        EXPECT_EQ(round_half_up(whole - 0.5), whole) << whole;
    }
    EXPECT_EQ(round_half_even(0x1p52 - 0.5), 0x1p52);      // the last halves: to even
    EXPECT_EQ(round_half_even(0x1p52 - 1.5), 0x1p52 - 2);
    EXPECT_EQ(round_half_up(-0x1p52 + 0.5), -0x1p52 + 1);
    EXPECT_TRUE(std::isnan(round_half_even(std::nan(""))));
    EXPECT_TRUE(std::isnan(round_half_up(std::nan(""))));
}

TEST(Rounding, HalfUpForNetScores) {
    // Halves go towards positive infinity, not away from zero: -1.5 becomes -1 and -2.5 becomes
    // -2.
    const double cases[][2] = {{0.5, 1}, {1.5, 2}, {2.5, 3}, {-0.5, 0}, {-1.5, -1},
                               {-2.5, -2}, {71.49, 71}, {71.5, 72}, {-3.7, -4}};
    for (const auto& c : cases) EXPECT_EQ(round_half_up(c[0]), c[1]) << c[0];
}

// The range is tested after rounding: 32767.4 still fits, 32767.5 does not. NaN and infinities
// give no value.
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
