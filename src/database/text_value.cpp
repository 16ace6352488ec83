#include "database/text_value.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>
#include <system_error>

namespace teeward::database {

namespace {

bool is_digit(char c) { return static_cast<unsigned char>(c - '0') < 10; }

// Every power of ten up to 10^22 is exact in a double.
constexpr double powers_of_ten[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                    1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                    1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr std::size_t exact_digits = 15;  // below 10^15, so below 2^53: exact

// digits / 10^fraction_digits, both exact: one division, rounded once to the
// nearest, exactly as from_chars rounds the text.
double exact_quotient(std::uint64_t digits, std::size_t fraction_digits) {
    const double value = static_cast<double>(digits);
    return fraction_digits > 0 ? value / powers_of_ten[fraction_digits] : value;  // whole numbers need none
}

}  // namespace

std::optional<PlainDecimal> plain_decimal(std::string_view text) {
    const char* at = text.data();
    const char* const end = at + text.size();
    bool negative = false;
    if (at < end && (*at == '+' || *at == '-')) negative = *at++ == '-';
    // More digits than are exact overflow the whole number, and are refused after.
    std::uint64_t digits = 0;
    const auto take_digits = [&] {
        const char* const first = at;
        for (; at < end && is_digit(*at); ++at) digits = digits * 10 + static_cast<std::uint64_t>(*at - '0');
        return static_cast<std::size_t>(at - first);
    };
    std::size_t count = take_digits();
    std::size_t fraction_digits = 0;
    if (at < end && *at == '.') {
        ++at;
        fraction_digits = take_digits();
        count += fraction_digits;
    }
    if (count == 0 || count > exact_digits) return std::nullopt;
    const double value = exact_quotient(digits, fraction_digits);
    return PlainDecimal{negative ? -value : value, static_cast<std::size_t>(at - text.data())};
}

double text_value(std::string_view text) {
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string_view::npos) return 0.0;

    bool negative = false;
    if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';

    // The mantissa: digits, an optional point, digits; at least one digit.
    const std::size_t start = i;
    std::size_t fraction_zeros = 0;  // zeros after the point before the first other digit
    std::size_t whole_digits = 0;   // significant digits before the point
    std::size_t significant_digits = 0, fraction_digits = 0;
    std::uint64_t digits = 0;  // the significant digits as a whole number, while exact
    const auto take = [&](char c) {
        if (++significant_digits <= exact_digits) digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
    };
    for (; i < text.size() && is_digit(text[i]); ++i) {
        if (text[i] == '0' && whole_digits == 0) continue;
        ++whole_digits;
        take(text[i]);
    }
    bool any_digit = i > start;
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && is_digit(text[i]); ++i) {
            any_digit = true;
            ++fraction_digits;
            if (text[i] == '0' && significant_digits == 0) {
                ++fraction_zeros;
                continue;
            }
            take(text[i]);
        }
    }
    if (!any_digit) return 0.0;

    // The exponent counts only with at least one digit: "1E" reads as 1.
    std::size_t end = i;
    long exponent = 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        std::size_t j = i + 1;
        bool exponent_negative = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent_negative = text[j++] == '-';
        if (j < text.size() && is_digit(text[j])) {
            for (; j < text.size() && is_digit(text[j]); ++j) {
                if (exponent < 100000) exponent = exponent * 10 + (text[j] - '0');
            }
            if (exponent_negative) exponent = -exponent;
            end = j;
        }
    }

    // Digits without an exponent, few enough to be exact, and a point at most 22
    // places from the end.
    if (end == i && significant_digits <= exact_digits && fraction_digits < std::size(powers_of_ten)) {
        const double value = exact_quotient(digits, fraction_digits);
        return negative ? -value : value;
    }

    // from_chars takes no leading sign and "e" as the exponent letter only.
    double value = 0.0;
    std::from_chars_result result;
    if (end > i && (text[i] == 'D' || text[i] == 'd')) {
        std::string number(text.substr(start, end - start));
        number[i - start] = 'e';
        result = std::from_chars(number.data(), number.data() + number.size(), value);
    } else {
        result = std::from_chars(text.data() + start, text.data() + end, value);
    }
    if (result.ec == std::errc::result_out_of_range) {
        // Too large or too small for a double: the decimal magnitude tells which.
        const long magnitude = whole_digits > 0
                                   ? static_cast<long>(whole_digits) + exponent
                                   : exponent - static_cast<long>(fraction_zeros);
        value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}

}  // namespace teeward::database
