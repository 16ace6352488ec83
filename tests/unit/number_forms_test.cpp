#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "reports/number_forms.hpp"

namespace {

using teeward::reports::five_character_form;
using teeward::reports::printed_number;
using teeward::reports::signed_six_character_form;

struct FormCase {
    double value;
    const char* text;
};

TEST(NumberForms, FiveCharacterFormIsTenthsRightAligned) {
    // Floats as the games hold them: 69.8f lies below 69.8, 71.2f below 71.2.
    const std::vector<FormCase> cases = {
        {71.2f, " 71.2"}, {113, "113.0"}, {69.8f, " 69.8"}, {0, "  0.0"},
        {-5, " -5.0"},    {8.96, "  9.0"}, {125.04f, "125.0"},
    };
    for (const auto& c : cases) EXPECT_EQ(five_character_form(c.value), c.text) << c.value;
}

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

TEST(NumberForms, PrintedNumberIsNumberTextAndABlank) {
    EXPECT_EQ(printed_number(85), " 85 ");
    EXPECT_EQ(printed_number(-2), "-2 ");
    EXPECT_EQ(printed_number(0), " 0 ");
}

// The remembered forms are the forms, whether worked out or copied, for values
// that share a place among the remembered ones, zeros of both signs, values
// that are no number and ones whose form is longer than is remembered.
TEST(NumberForms, RememberedFloatFormsAreTheForms) {
    std::vector<float> values = {0.0f, -0.0f, 71.2f, 113.0f, -1.5f, -0.04f, std::nanf(""),
                                 std::numeric_limits<float>::infinity(), 3e38f, -3e38f, 1e17f};
    for (int i = 0; i < 3000; ++i) values.push_back(static_cast<float>(i) * 0.1f - 50.0f);
    teeward::reports::FloatForms forms;
    for (int round = 0; round < 2; ++round) {
        for (const float value : values) {
            char out[teeward::reports::form_room + 12];
            const std::string five(out, forms.put_five_character_form(out, value));
            EXPECT_EQ(five, five_character_form(value)) << value;
            const std::string six(out, forms.put_signed_six_character_form(out, value));
            EXPECT_EQ(six, signed_six_character_form(value)) << value;
        }
    }
}

}  // namespace
