#include "reports/number_forms.hpp"

#include <cmath>
#include <cstdio>

#include "database/number_text.hpp"
#include "database/rounding.hpp"

namespace teeward::reports {
namespace {

// The value in tenths, rounded half to even like every other rounding to tenths of
// the program: whole tenths, then a point and the last digit.
std::string tenths_text(double value, bool with_plus) {
    const double tenths = database::round_half_even(value * 10.0);
    if (!std::isfinite(tenths)) return database::trimmed_number_text(value);
    const double magnitude = std::fabs(tenths);
    const double whole = std::floor(magnitude / 10.0);
    const auto digit = static_cast<int>(magnitude - whole * 10.0);
    std::string text = tenths < 0 ? "-" : (with_plus ? "+" : "");
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.0f", whole);
    text += buffer;
    text += '.';
    text += static_cast<char>('0' + digit);
    return text;
}

std::string right_aligned(std::string text, std::string::size_type width) {
    if (text.size() < width) text.insert(0, width - text.size(), ' ');
    return text;
}

}  // namespace

std::string five_character_form(double value) { return right_aligned(tenths_text(value, false), 5); }

std::string signed_six_character_form(double value) {
    return right_aligned(tenths_text(value, true), 6);
}

std::string printed_number(double value) { return database::number_text(value) + ' '; }

}  // namespace teeward::reports
