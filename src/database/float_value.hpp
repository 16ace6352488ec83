#pragma once
#include <cmath>
#include <limits>
#include <optional>

namespace teeward::database {

// A typed value as the 32-bit float it is stored in; nothing when it lies beyond
// the float's range, where it would become infinite and poison every handicap.
inline std::optional<float> float_value(double value) {
    if (!(std::fabs(value) <= std::numeric_limits<float>::max())) return std::nullopt;
    return static_cast<float>(value);
}

}  // namespace teeward::database
