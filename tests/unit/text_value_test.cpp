/*
 * Pins down two readers of decimal text: text_value, which takes the number a text begins with and
 * gives 0 when there is none, and plain_decimal, which takes only a sign, digits and a point and
 * also tells how many characters it used. Both must give the same double to the last bit wherever
 * plain_decimal accepts a text, so results are compared by their bytes, which also tells 0.0 from
 * -0.0.
 */
#include "database/text_value.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <random>
#include <string>

namespace teeward::database {
namespace {

struct Case {
    const char* text;
    double value;
};

TEST(TextValue, ReadsTheNumberATextBeginsWith) {
    const Case cases[] = {
        {"72", 72},
        {"   72", 72},
        {"+72", 72},
        {"-5", -5},
        {"  -70.3", -70.3},
        {".8", 0.8},
        {"5.", 5},
        {"85.5 points", 85.5},
        {"12abc", 12},
        {"1,5", 1},
        {"1.2.3", 1.2},
        {"1E3", 1000},
        {"1e3", 1000},
        {"2.5D2", 250},
        {"2.5d-1", 0.25},
        {"1E+07", 1e7},
        {"1.5E-08", 1.5e-8},
        {"3E", 3},     // an exponent needs a digit
        {"3E+", 3},
        {"3Ex", 3},
        {"007", 7},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(text_value(c.text), c.value) << c.text;
}

TEST(TextValue, EveryTextReadsAsTheNearestDoubleBitForBit) {
    // Short decimals are read by one exact division, longer ones and exponents by
    // from_chars: both round once, to the nearest.
    for (const char* text : {"0.1", "70.3", "69.8", "113", "0.85", ".85", "71.2", "125.04",
                             "123456789012345", "1234567890123456", "9007199254740993",
                             "0.0000000000000000000001", "0.00000000000000000000001",
                             "1.7976931348623157", "8.5000002", "0.000", "00070.50",
                             "2.2250738585072014", "4.9406564584124654", "999999999999999.9"}) {
        // from_chars takes no leading blank or plus sign, so the texts above start with a digit or
        // a point.
        double expected = 0.0;
        std::from_chars(text, text + std::strlen(text), expected);
        const double value = text_value(text);
        EXPECT_EQ(std::memcmp(&value, &expected, sizeof value), 0) << text;
        const double negative = text_value(std::string("-") + text);
        // -0.0 == 0.0 holds, so "-0.000" needs the signbit check to show that the sign was kept.
        EXPECT_TRUE(negative == -expected && std::signbit(negative)) << text;
    }
}

TEST(TextValue, NoNumberReadsAsZero) {
    // A tab is not skipped as leading blanks are, so "\t5" reads as 0 where "   72" reads as 72.
    for (const char* text : {"", "   ", "abc", "-", "+", ".", "-.", "E5", "x12", "\t5"}) {
        EXPECT_EQ(text_value(text), 0.0) << '"' << text << '"';
    }
}

TEST(PlainDecimal, GivesTextValuesValueBitForBit) {
    // Every sign, every count of digits it takes and every place of the point, with
    // the characters an item can end at after it.
    std::mt19937 random(12345);
    for (int round = 0; round < 20000; ++round) {
        std::string text = round % 3 == 0 ? "-" : (round % 3 == 1 ? "+" : "");
        const int count = 1 + round % 15;
        // With 3 digits this gives -1 to 3: 0 puts the point before the first digit, and 3 puts it
        // after the last, which the line below the loop does.
        const int point = static_cast<int>(random() % static_cast<unsigned>(count + 2)) - 1;  // -1: none
        for (int i = 0; i < count; ++i) {
            if (i == point) text += '.';
            text += static_cast<char>('0' + random() % 10);
        }
        if (point == count) text += '.';
        // Taken before the ending character is added, since plain.length must not count that
        // character.
        const std::size_t length = text.size();
        text += " \r\n,"[round % 4];
        const PlainDecimal plain = plain_decimal(text);
        ASSERT_EQ(plain.length, length) << text;
        const double value = text_value(text);
        EXPECT_EQ(std::memcmp(&plain.value, &value, sizeof value), 0) << text;
    }
}

TEST(PlainDecimal, NothingForTextsThatAreNoPlainDecimal) {
    // A length of 0 means no plain decimal was found. The last two texts have 16 digits, one more
    // than the longest generated above, and are refused whole, not cut to 15.
    for (const char* text : {"", " 5", "+", "-", ".", "-.", "..5", "abc", "E5", "1234567890123456",
                             "12345678901.23456"}) {
        EXPECT_EQ(plain_decimal(text).length, 0u) << '"' << text << '"';
    }
    EXPECT_EQ(plain_decimal("2.5E3").length, 3u);  // text_value goes on from here
}

TEST(TextValue, BeyondTheRangeOfADouble) {
    EXPECT_EQ(text_value("1E400"), HUGE_VAL);
    EXPECT_EQ(text_value("-1E400"), -HUGE_VAL);
    // The exponent itself does not fit in 32 bits, so it must not wrap round while it is read.
    EXPECT_EQ(text_value("123456789E99999999999"), HUGE_VAL);
    EXPECT_EQ(text_value("1E-400"), 0.0);
    EXPECT_EQ(text_value("0.000001E-400"), 0.0);
    // Zero digits stay zero however large the exponent is, so the exponent alone cannot decide for
    // infinity.
    EXPECT_EQ(text_value("0E999999"), 0.0);
}

}  // namespace
}  // namespace teeward::database
