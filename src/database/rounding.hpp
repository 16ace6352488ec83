#pragma once
// The two roundings of the program. They must never be mixed. They are inline: they
// run for several columns of every game line of a report and for every index.
#include <cmath>
#include <cstdint>
#include <optional>

namespace teeward::database {

// Storing a value into an integer: nearest, exact halves to the even neighbour.
// Independent of the floating-point rounding mode: round, then pull an exact half
// that went to the odd neighbour back to the even one.
inline double round_half_even(double value) {
    double rounded = std::round(value);  // halves away from zero
    if (std::fabs(rounded - value) == 0.5 && std::fmod(rounded, 2.0) != 0.0) rounded -= std::copysign(1.0, value);
    return rounded;
}

// round_half_even into a 16-bit integer; nothing when the result does not fit.
inline std::optional<std::int16_t> to_int16(double value) {
    // Nearly every value is a whole number in range already, which rounds to itself.
    if (value >= -32768.0 && value <= 32767.0) {
        const auto whole = static_cast<std::int16_t>(value);
        if (whole == value) return whole;
    }
    const double rounded = round_half_even(value);
    if (!(rounded >= -32768.0 && rounded <= 32767.0)) return std::nullopt;  // NaN too
    return static_cast<std::int16_t>(rounded);
}

// A net score: floor(x + 0.5), exact halves up. The floor is taken on the whole
// part as an integer (exact below 2^52, where a double can have a fraction), as the
// library's floor is a call.
inline double round_half_up(double value) {
    const double raised = value + 0.5;
    if (!(std::fabs(raised) < 0x1p52)) return raised;  // whole already, or not a number
    auto floor = static_cast<std::int64_t>(raised);     // toward zero: one too high below zero
    if (static_cast<double>(floor) > raised) --floor;
    return std::copysign(static_cast<double>(floor), raised);  // floor(-0.0) is -0.0
}

}  // namespace teeward::database
