// Decimals held exactly, and the rounding of halves upward.
#include "database/exact_decimal.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace teeward::database {
namespace {

// A unit is one ten-thousandth, so 71.2 is 712000 units. The float nearest to 71.2 lies slightly
// below it, so cutting its product with 10000 would give 711999; the conversion has to go to the
// nearest unit.
TEST(ExactDecimal, StoredFloatsGiveBackTheDecimalTyped) {
    struct Case {
        float value;
        std::int64_t units;
    };
    const std::vector<Case> cases = {{71.2f, 712000},   {70.5f, 705000},  {125.0f, 1250000}, {71.55f, 715500},
                                     {68.45f, 684500},  {-1.5f, -15000},  {0.0f, 0},         {119.5f, 1195000},
                                     {71.1234f, 711234}};
    for (const Case& c : cases) EXPECT_EQ(exact_decimal_of(c.value).value().units, c.units) << c.value;
    EXPECT_FALSE(exact_decimal_of(std::numeric_limits<float>::quiet_NaN()));
    EXPECT_FALSE(exact_decimal_of(std::numeric_limits<float>::infinity()));
    // Finite, but about 3e42 units, far more than 64 bits hold, so it is refused like the
    // infinity.
    EXPECT_FALSE(exact_decimal_of(3.0e38f));
}

TEST(ExactDecimal, TextsReadAndWrite) {
    struct Case {
        const char* text;
        // The marker is also the unit count of -0.0001, so that text cannot be added as a case
        // that is read.
        std::int64_t units;  // -1: refused
        const char* written;
    };
    const std::vector<Case> cases = {
        {"70.5", 705000, "70.5"}, {"120", 1200000, "120"}, {"71.25", 712500, "71.25"}, {"70.50", 705000, "70.5"},
        {"-1.55", -15500, "-1.55"}, {"0.0001", 1, "0.0001"}, {"999.9999", 9999999, "999.9999"},
        {"1000", -1, ""}, {"70.12345", -1, ""}, {"70.", -1, ""}, {".5", -1, ""}, {"", -1, ""}, {"-", -1, ""},
        {"7O", -1, ""}, {" 70", -1, ""}, {"70 ", -1, ""}, {"+70", -1, ""},
    };
    for (const Case& c : cases) {
        // With 3 as the limit 999.9999 is read and 1000 refused.
        const auto value = read_exact_decimal(c.text, 3);
        if (c.units == -1) {
            EXPECT_FALSE(value) << c.text;
            continue;
        }
        ASSERT_TRUE(value) << c.text;
        EXPECT_EQ(value->units, c.units) << c.text;
        // Written without trailing zeros, so 70.50 comes back as 70.5: the value survives, not the
        // spelling.
        EXPECT_EQ(exact_decimal_text(*value), c.written) << c.text;
    }
}

TEST(ExactDecimal, TenthsTexts) {
    EXPECT_EQ(tenths_text(132), "13.2");
    EXPECT_EQ(tenths_text(-15), "-1.5");
    // The whole part of -5 / 10 is 0, which has no sign, so the minus must come from the number
    // itself.
    EXPECT_EQ(tenths_text(-5), "-0.5");
    EXPECT_EQ(tenths_text(0), "0.0");
    EXPECT_EQ(tenths_text(540), "54.0");
}

// The last argument is the most decimals written. A quotient that ends within them stands as it
// is; otherwise the rest is dropped and "..." marks it, as -1/8 = -0.125 at two decimals gives
// -0.12...
TEST(ExactDecimal, QuotientsAsDecimals) {
    EXPECT_EQ(quotient_text(1130, 8, 4), "141.25");
    EXPECT_EQ(quotient_text(1, 3, 4), "0.3333...");
    EXPECT_EQ(quotient_text(-155, 100, 4), "-1.55");
    EXPECT_EQ(quotient_text(-1, 8, 2), "-0.12...");
    EXPECT_EQ(quotient_text(0, 7, 4), "0");
    EXPECT_EQ(quotient_text(1130 * 188000, 1250000 * 10, 4), "16.9952");  // 113 x 18.8 / 125
}

TEST(ExactDecimal, HalvesRoundUpward) {
    struct Case {
        std::int64_t numerator, denominator, rounded;
    };
    // Upward means toward plus infinity: 15.5 gives 16 but -15.5 gives -15. Adding a half and
    // dividing would not do below zero, as C++ division cuts toward zero: (-156 + 5) / 10 is -15,
    // where -16 is wanted.
    const std::vector<Case> cases = {{155, 10, 16}, {-155, 10, -15}, {-154, 10, -15}, {-156, 10, -16},
                                     {5, 2, 3},     {-5, 2, -2},     {-1, 2, 0},      {1, 3, 0},
                                     {2, 3, 1},     {-2, 3, -1},     {0, 7, 0},       {-7, 7, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(round_half_upward(c.numerator, c.denominator), c.rounded) << c.numerator << "/" << c.denominator;
}

}  // namespace
}  // namespace teeward::database
