#include "database/rounding.hpp"

#include <cmath>

namespace teeward::database {

double round_half_even(double value) {
    // Independent of the floating-point rounding mode: round, then pull an exact
    // half that went to the odd neighbour back to the even one.
    double rounded = std::round(value);  // halves away from zero
    if (std::fabs(rounded - value) == 0.5 && std::fmod(rounded, 2.0) != 0.0) {
        rounded -= std::copysign(1.0, value);
    }
    return rounded;
}

std::optional<std::int16_t> to_int16(double value) {
    // Nearly every value is a whole number in range already, which rounds to itself.
    if (value >= -32768.0 && value <= 32767.0) {
        const auto whole = static_cast<std::int16_t>(value);
        if (whole == value) return whole;
    }
    const double rounded = round_half_even(value);
    if (!(rounded >= -32768.0 && rounded <= 32767.0)) return std::nullopt;  // NaN too
    return static_cast<std::int16_t>(rounded);
}

double round_half_up(double value) { return std::floor(value + 0.5); }

}  // namespace teeward::database
