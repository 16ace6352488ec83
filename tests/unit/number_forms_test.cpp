/*
 * Checks the number texts used in the reports by running tables of values through each form
 * function and comparing the exact characters, blanks included.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/number_forms.hpp"

namespace {

using teeward::reports::five_character_form;
using teeward::reports::printed_number;
using teeward::reports::signed_six_character_form;

struct FormCase {
    // A double holds a float literal's value exactly, so the rounding error of 69.8f reaches the
    // function under test.
    double value;
    const char* text;
};

TEST(NumberForms, FiveCharacterFormIsTenthsRightAligned) {
    // Floats as the games hold them: 69.8f lies below 69.8, 71.2f below 71.2.
    const std::vector<FormCase> cases = {
        {71.2f, " 71.2"}, {113, "113.0"}, {69.8f, " 69.8"}, {0, "  0.0"},
        {-5, " -5.0"},    {8.96, "  9.0"}, {125.04f, "125.0"},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so the value is printed to tell which case
    // failed.
    for (const auto& c : cases) EXPECT_EQ(five_character_form(c.value), c.text) << c.value;
}

// Zero takes a plus; "+12.3" has five characters, so one blank fills it to six.
TEST(NumberForms, SignedSixCharacterFormPutsTheSignBeforeTheFirstDigit) {
    const std::vector<FormCase> cases = {
        {12.3f, " +12.3"}, {0, "  +0.0"}, {-1.5f, "  -1.5"}, {15.2f, " +15.2"},
        {-1.2f, "  -1.2"}, {-12.3f, " -12.3"}, {45.3f, " +45.3"},
    };
    for (const auto& c : cases) EXPECT_EQ(signed_six_character_form(c.value), c.text) << c.value;
}

TEST(NumberForms, UnalignedSignedFormIsTheSignedFormWithoutItsBlanks) {
    const std::vector<FormCase> cases = {
        {12.3f, "+12.3"}, {0, "+0.0"},          {-1.5f, "-1.5"},
        {-0.04, "+0.0"},  // rounds to zero: no minus
        {0.3000001907, "+0.3"}, {123.4f, "+123.4"},
    };
    for (const auto& c : cases) EXPECT_EQ(teeward::reports::unaligned_signed_form(c.value), c.text) << c.value;
}

// The first place holds a blank or the minus: 85 takes four characters, -2 three.
TEST(NumberForms, PrintedNumberIsNumberTextAndABlank) {
    EXPECT_EQ(printed_number(85), " 85 ");
    EXPECT_EQ(printed_number(-2), "-2 ");
    EXPECT_EQ(printed_number(0), " 0 ");
}

}  // namespace
