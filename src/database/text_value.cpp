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

}  // namespace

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
        if (++significant_digits <= exact_decimal_digits) digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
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
    if (end == i && significant_digits <= exact_decimal_digits && fraction_digits < std::size(exact_powers_of_ten)) {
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
