#include "reports/number_forms.hpp"

#include <charconv>
#include <cmath>

#include "database/number_text.hpp"
#include "database/rounding.hpp"

namespace teeward::reports {
namespace {

// The value in tenths, rounded half to even like every other rounding to tenths of
// the program: whole tenths, then a point and the last digit.
std::string tenths_text(double value, bool with_plus) {
    const double tenths = database::round_half_even(value * 10.0);
    if (!(std::fabs(tenths) < 1e18)) return database::trimmed_number_text(value);  // no such course
    const auto magnitude = static_cast<long long>(std::fabs(tenths));
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude / 10).ptr;
    std::string text = tenths < 0 ? "-" : (with_plus ? "+" : "");
    text.append(buffer, end);
    text += '.';
    text += static_cast<char>('0' + magnitude % 10);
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
