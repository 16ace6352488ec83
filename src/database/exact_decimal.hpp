#pragma once
// Decimal values held exactly, as whole numbers of ten-thousandths: a course
// rating of 71.2 is 712000, not the float nearest it. The world-rules index works
// in these, so that its roundings of halves fall on the halves of the decimal
// values typed (1.55 is a half, which no binary float is) and not on whatever
// side of them a float lies.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace teeward::database {

struct ExactDecimal {
    static constexpr std::int64_t scale = 10000;  // four decimal places
    std::int64_t units = 0;                       // value x scale

    friend bool operator==(ExactDecimal, ExactDecimal) = default;
    friend auto operator<=>(ExactDecimal, ExactDecimal) = default;
};

// The largest magnitude a value may have: far beyond any rating or slope, and
// small enough that the products the world rules take stay within 64 bits.
inline constexpr std::int64_t exact_decimal_limit = 1000000 * ExactDecimal::scale;

// A stored float as the decimal of four places nearest it, which is the decimal
// typed for every value typed with up to four places (a float holds the 7
// significant digits of such a rating or slope); nothing for a value that is not
// finite or is beyond the limit.
std::optional<ExactDecimal> exact_decimal_of(float value);

// A text of digits, with a "-" before them and a "." and 1 to 4 digits after them
// when wanted: "70.5", "120", "-1.55"; at most int_digits digits before the point.
// Nothing for any other text.
std::optional<ExactDecimal> read_exact_decimal(std::string_view text, int int_digits);

// The value with the fewest decimals that give it: "70.5", "120", "-1.55".
std::string exact_decimal_text(ExactDecimal value);

// Tenths as a decimal of one place: 132 -> "13.2", -15 -> "-1.5", 0 -> "0.0".
std::string tenths_text(std::int64_t tenths);

// numerator / denominator (denominator above 0) as a decimal of up to `places`
// places, cut there with "..." after it when it goes on: 1130 / 8 -> "141.25",
// 1 / 3 with 4 places -> "0.3333...". For a working that shows a quotient before
// its rounding.
std::string quotient_text(std::int64_t numerator, std::int64_t denominator, int places);

// floor(numerator / denominator) for a denominator above 0.
inline std::int64_t floor_divide(std::int64_t numerator, std::int64_t denominator) {
    const std::int64_t quotient = numerator / denominator;
    return numerator % denominator != 0 && numerator < 0 ? quotient - 1 : quotient;
}

// numerator / denominator to the nearest whole number, an exact half upward (2.5
// gives 3, -2.5 gives -2), for a denominator above 0: floor(n / d + 1/2).
inline std::int64_t round_half_upward(std::int64_t numerator, std::int64_t denominator) {
    return floor_divide(2 * numerator + denominator, 2 * denominator);
}

}  // namespace teeward::database
