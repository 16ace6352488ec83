/*
 * Checks how numbers become text: a blank or a minus in front, at most seven significant digits,
 * no zero before the point, and an exponent form outside the positional range. Tables of values go
 * through number_text, a further test holds the integer routine to the same results, and the last
 * covers the trimmed form and the file form.
 */
#include "database/number_text.hpp"

#include <gtest/gtest.h>

#include <climits>

namespace teeward::database {
namespace {

struct Case {
    double value;
    const char* text;
};

TEST(NumberText, SignPositionSevenDigitsNoTrailingZerosNoLeadingZero) {
    const Case cases[] = {
        {30, " 30"},
        {70.3, " 70.3"},
        {0.8, " .8"},
        {-2, "-2"},
        {0, " 0"},
        {-0.0, " 0"},
        {70.3f, " 70.3"},                                   // float 70.30000305...
        {0.85f * 100, " 85"},                               // float times 100 in double
        {0.85f, " .85"},
        {113.0f, " 113"},
        {-0.5, "-.5"},
        {-12.25, "-12.25"},
        {1234567.8, " 1234568"},                            // rounded to 7 digits
        {0.12345678, " .1234568"},
        {-0.12345678, "-.1234568"},
        {0.0012345678, " .001234568"},
        {9999999.0, " 9999999"},
        {32000, " 32000"},
        {-32768, "-32768"},
        {100, " 100"},
        {1000000, " 1000000"},
        {0.0000001, " .0000001"},                           // still positional
        {0.05, " .05"},
        {2.5f, " 2.5"},
    };
    for (const Case& c : cases) EXPECT_EQ(number_text(c.value), c.text) << c.value;
}

TEST(NumberText, SevenDigitsRoundTheExactBinaryValueTiesToEven) {
    // Rounding half up would turn 1234568.5 into 1234569; ties to even bring both it and 1234567.5
    // to 1234568.
    const Case cases[] = {
        {1234567.5, " 1234568"},   // an exact tie: to the even 8
        {1234568.5, " 1234568"},
        {9999998.5, " 9999998"},
        {9999999.5, " 1E+07"},     // up to the even 10000000
        {9999999.499999999, " 9999999"},
        {1.00000049999999, " 1"},
        {1.0000005, " 1.000001"},  // the double lies just above the half
        {69.8f, " 69.8"},          // float 69.80000305...
        {125.04f, " 125.04"},
        {8.5000002f, " 8.5"},
        {-3.0000004, "-3"},
    };
    for (const Case& c : cases) EXPECT_EQ(number_text(c.value), c.text) << c.value;
}

TEST(NumberText, ExponentFormBeyondSevenDigitsAndBelowOneTenMillionth) {
    // The form is chosen after rounding: 9999999.6 is below ten million but rounds to it. The
    // exponent has at least two digits and takes a third when needed, as in E-08 and E-300.
    const Case cases[] = {
        {1e7, " 1E+07"},
        {9999999.6, " 1E+07"},  // rounds up into the exponent range
        {12345678, " 1.234568E+07"},
        {-25000000, "-2.5E+07"},
        {1e30f, " 1E+30"},
        {1.5e-8, " 1.5E-08"},
        {-1e-8, "-1E-08"},
        {1e-300, " 1E-300"},
        {1e100, " 1E+100"},
    };
    for (const Case& c : cases) EXPECT_EQ(number_text(c.value), c.text) << c.value;
}

TEST(NumberText, AWholeNumberIsTheSameTextAsItsDouble) {
    const auto text_of = [](int value) {
        char text[number_text_room];
        // The string is built from the return value, so the test relies on no terminating zero.
        return std::string(text, put_number_text(text, value));
    };
    // ASSERT stops at the first mismatch, where EXPECT could report some forty thousand.
    for (int value = -20000; value <= 20000; ++value) ASSERT_EQ(text_of(value), number_text(value)) << value;
    // These values lie on both sides of the seven-digit limit. INT_MIN is included because its
    // positive counterpart does not fit in an int.
    for (const int value : {-10'000'000, -9'999'999, 9'999'999, 10'000'000, 12'345'678, INT_MIN, INT_MAX}) {
        EXPECT_EQ(text_of(value), number_text(value)) << value;
    }
}

TEST(NumberText, TrimmedAndFileForms) {
    EXPECT_EQ(trimmed_number_text(30), "30");
    EXPECT_EQ(trimmed_number_text(0.8), ".8");
    EXPECT_EQ(trimmed_number_text(-2), "-2");
    EXPECT_EQ(trimmed_number_text(0), "0");
    // The file form keeps the sign position and adds a blank behind; the trimmed form drops only a
    // leading blank, so -2 keeps its minus.
    EXPECT_EQ(file_number_text(30), " 30 ");
    EXPECT_EQ(file_number_text(70.3f), " 70.3 ");
    EXPECT_EQ(file_number_text(0.8), " .8 ");
    EXPECT_EQ(file_number_text(-2), "-2 ");
}

}  // namespace
}  // namespace teeward::database
