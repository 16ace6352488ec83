#pragma once
// The two roundings of the program. They must never be mixed. They are inline, and
// work on the value's whole part as an integer, without the library's rounding
// calls: they run for every column of every game line of a report.
#include <cmath>
#include <cstdint>
#include <optional>

namespace teeward::database {

// Below this magnitude a double can have a fractional part; from here on every
// double is whole (as are the infinities, and NaN stays NaN).
inline constexpr double all_whole_from = 0x1p52;

// Storing a value into an integer: nearest, exact halves to the even neighbour.
// Independent of the floating-point rounding mode: the truncation and the
// subtraction of the whole part are exact. A zero result keeps the sign of the
// value, as rounding away from zero and pulling a half back would give it, except
// for -0.5 itself.
inline double round_half_even(double value) {
    if (!(std::fabs(value) < all_whole_from)) return value;
    const auto whole = static_cast<std::int64_t>(value);  // toward zero
    const double fraction = std::fabs(value - static_cast<double>(whole));
    std::int64_t rounded = whole;
    if (fraction > 0.5 || (fraction == 0.5 && whole % 2 != 0)) rounded += value < 0 ? -1 : 1;
    if (rounded == 0) return std::signbit(value) && value != -0.5 ? -0.0 : 0.0;
    return static_cast<double>(rounded);
}

// round_half_even into a 16-bit integer; nothing when the result does not fit.
inline std::optional<std::int16_t> to_int16(double value) {
    const double rounded = round_half_even(value);
    if (!(rounded >= -32768.0 && rounded <= 32767.0)) return std::nullopt;  // NaN too
    return static_cast<std::int16_t>(rounded);
}

// A net score: floor(x + 0.5), exact halves up.
inline double round_half_up(double value) {
    const double raised = value + 0.5;
    if (!(std::fabs(raised) < all_whole_from)) return raised;
    auto floor = static_cast<std::int64_t>(raised);  // toward zero: one too high below zero
    if (static_cast<double>(floor) > raised) --floor;
    return std::copysign(static_cast<double>(floor), raised);  // floor(-0.0) is -0.0
}

}  // namespace teeward::database
