#include "database/text_value.hpp"

#include <gtest/gtest.h>

#include <cmath>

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

TEST(TextValue, NoNumberReadsAsZero) {
    for (const char* text : {"", "   ", "abc", "-", "+", ".", "-.", "E5", "x12", "\t5"}) {
        EXPECT_EQ(text_value(text), 0.0) << '"' << text << '"';
    }
}

TEST(TextValue, BeyondTheRangeOfADouble) {
    EXPECT_EQ(text_value("1E400"), HUGE_VAL);
    EXPECT_EQ(text_value("-1E400"), -HUGE_VAL);
    EXPECT_EQ(text_value("123456789E99999999999"), HUGE_VAL);
    EXPECT_EQ(text_value("1E-400"), 0.0);
    EXPECT_EQ(text_value("0.000001E-400"), 0.0);
    EXPECT_EQ(text_value("0E999999"), 0.0);
}

}  // namespace
}  // namespace teeward::database
