/*
 * Turns stored floats and typed texts into whole ten-thousandths and writes such values, tenths
 * and quotients back as text. After the one rounding of a float, everything is integer arithmetic.
 * Both ways in return nothing for a magnitude at or above exact_decimal_limit. The text writers
 * take the sign off first and build the digits from the magnitude.
 */
#include "database/exact_decimal.hpp"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace teeward::database {

std::optional<ExactDecimal> exact_decimal_of(float value) {
    // A float's 24 significant bits times 10000 need at most 38, which a double holds, so round()
    // is the only rounding.
    const double scaled = std::round(static_cast<double>(value) * ExactDecimal::scale);  // exact product
    if (!(std::fabs(scaled) < static_cast<double>(exact_decimal_limit))) return std::nullopt;  // NaN too
    return ExactDecimal{static_cast<std::int64_t>(scaled)};
}

std::optional<ExactDecimal> read_exact_decimal(std::string_view text, int int_digits) {
    const bool negative = text.starts_with('-');
    if (negative) text.remove_prefix(1);
    std::int64_t units = 0;
    int digits = 0;
    while (!text.empty() && text.front() >= '0' && text.front() <= '9') {
        units = units * 10 + (text.front() - '0');
        text.remove_prefix(1);
        if (++digits > int_digits) return std::nullopt;
    }
    if (digits == 0) return std::nullopt;
    units *= ExactDecimal::scale;
    if (text.starts_with('.')) {
        text.remove_prefix(1);
        // The worth of the next decimal in units: "1.55" adds 5 x 1000 and 5 x 100 to 10000,
        // giving 15500.
        std::int64_t place = ExactDecimal::scale;
        while (!text.empty() && text.front() >= '0' && text.front() <= '9') {
            place /= 10;
            if (place == 0) return std::nullopt;  // a fifth decimal
            units += (text.front() - '0') * place;
            text.remove_prefix(1);
        }
        if (place == ExactDecimal::scale) return std::nullopt;  // a point without digits
    }
    if (!text.empty()) return std::nullopt;
    if (units >= exact_decimal_limit) return std::nullopt;
    return ExactDecimal{negative ? -units : units};
}

std::string exact_decimal_text(ExactDecimal value) {
    const std::int64_t magnitude = std::llabs(value.units);
    std::string text = value.units < 0 ? "-" : "";
    text += std::to_string(magnitude / ExactDecimal::scale);
    std::int64_t fraction = magnitude % ExactDecimal::scale;
    if (fraction != 0) {
        // Adding the scale keeps leading zeros: 500 becomes "10500", then "0500", then "05" once
        // trimmed.
        std::string places = std::to_string(fraction + ExactDecimal::scale).substr(1);  // 4 digits
        while (places.back() == '0') places.pop_back();
        text += '.';
        text += places;
    }
    return text;
}

std::string quotient_text(std::int64_t numerator, std::int64_t denominator, int places) {
    const bool negative = numerator < 0;
    // Adding 1 before negating and again after it keeps the lowest 64-bit value from overflowing.
    const auto magnitude = static_cast<std::uint64_t>(negative ? -(numerator + 1) : numerator) + (negative ? 1 : 0);
    const auto divisor = static_cast<std::uint64_t>(denominator);
    std::string text = negative ? "-" : "";
    text += std::to_string(magnitude / divisor);
    std::uint64_t rest = magnitude % divisor;
    if (rest == 0) return text;
    text += '.';
    // Long division, one digit a turn: 1130 / 8 leaves 2, then 20 gives 2 and 40 gives 5, so
    // "141.25".
    for (int place = 0; place < places && rest != 0; ++place) {
        rest *= 10;  // below divisor x 10: no overflow for a divisor below 2^59
        text += static_cast<char>('0' + rest / divisor);
        rest %= divisor;
    }
    if (rest != 0) text += "...";
    return text;
}

std::string tenths_text(std::int64_t tenths) {
    const std::int64_t magnitude = std::llabs(tenths);
    // The sign is written apart because -5 / 10 is 0, which would lose it: -5 gives "-0.5".
    std::string text = tenths < 0 ? "-" : "";
    text += std::to_string(magnitude / 10);
    text += '.';
    text += static_cast<char>('0' + magnitude % 10);
    return text;
}

}  // namespace teeward::database
