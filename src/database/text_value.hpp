#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace teeward::database {

// The number a text begins with, after any leading blanks (sign, digits, point,
// exponent); 0 when it begins with none. Every numeric answer is read this way.
double text_value(std::string_view text);

// Every power of ten up to 10^22 is exact in a double.
inline constexpr double exact_powers_of_ten[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
inline constexpr std::size_t exact_decimal_digits = 15;  // below 10^15, so below 2^53: exact

// digits / 10^fraction_digits, both exact (fraction_digits at most 22): one
// division, rounded once to the nearest, exactly as from_chars rounds the text.
constexpr double exact_quotient(std::uint64_t digits, std::size_t fraction_digits) {
    const double value = static_cast<double>(digits);
    return fraction_digits > 0 ? value / exact_powers_of_ten[fraction_digits] : value;  // whole numbers need none
}

// A plain decimal at the very start of text, without blanks before it: a sign or
// none, then 1 to 15 digits with at most one point among them; its value and how
// many characters it takes. When the character after it is no point and no
// exponent letter, text_value gives the same value for the text. A length of 0
// when the text does not begin so. Nearly every number of a data file is one, and
// is read this way, inline, without text_value's general reading.
struct PlainDecimal {
    double value;
    std::size_t length;
};
inline PlainDecimal plain_decimal(std::string_view text) {
    const char* at = text.data();
    const char* const end = at + text.size();
    bool negative = false;
    if (at < end && (*at == '+' || *at == '-')) negative = *at++ == '-';
    // More digits than are exact overflow the whole number, and are refused after.
    std::uint64_t digits = 0;
    const auto take_digits = [&] {
        const char* const first = at;
        for (; at < end && static_cast<unsigned char>(*at - '0') < 10; ++at) {
            digits = digits * 10 + static_cast<std::uint64_t>(*at - '0');
        }
        return static_cast<std::size_t>(at - first);
    };
    std::size_t count = take_digits();
    std::size_t fraction_digits = 0;
    if (at < end && *at == '.') {
        ++at;
        fraction_digits = take_digits();
        count += fraction_digits;
    }
    if (count == 0 || count > exact_decimal_digits) return {0.0, 0};
    const double value = exact_quotient(digits, fraction_digits);
    return {negative ? -value : value, static_cast<std::size_t>(at - text.data())};
}

}  // namespace teeward::database
