#pragma once
// The two roundings of the program. They must never be mixed.
#include <cstdint>
#include <optional>

namespace teeward::database {

// Storing a value into an integer: nearest, exact halves to the even neighbour.
double round_half_even(double value);
// round_half_even into a 16-bit integer; nothing when the result does not fit.
std::optional<std::int16_t> to_int16(double value);
// A net score: floor(x + 0.5), exact halves up.
double round_half_up(double value);

}  // namespace teeward::database
