#include "database/number_text.hpp"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace teeward::database {

namespace {

constexpr int significant_digits = 7;

// The value rounded to 7 significant digits (nearest, exact ties to even, on the
// exact binary value), as its digits without trailing zeros and the decimal
// exponent of the first digit: 70.3 -> "703", 1.
struct Digits {
    char digits[significant_digits];
    int count;
    int exponent;
};

// The exact binary value from 1 up to 10^7, scaled to 7 digits before the point, is
// a 53-bit significand times a power of ten up to 10^6 over a power of two: whole
// 128-bit numbers, so the rounding, ties to even, is exact.
Digits round_to_digits_exactly(double magnitude) {
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const std::uint64_t significand = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int shift = 1075 - static_cast<int>(bits >> 52);  // magnitude = significand / 2^shift
    Digits d{};
    d.exponent = 0;
    for (auto whole = static_cast<std::uint64_t>(magnitude); whole >= 10; whole /= 10) ++d.exponent;
    static constexpr std::uint32_t powers_of_ten[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    const unsigned __int128 scaled =
        static_cast<unsigned __int128>(significand) * powers_of_ten[significant_digits - 1 - d.exponent];
    auto digits = static_cast<std::uint64_t>(scaled >> shift);
    const unsigned __int128 rest = scaled & ((static_cast<unsigned __int128>(1) << shift) - 1);
    const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
    if (rest > half || (rest == half && digits % 2 != 0)) ++digits;
    if (digits == 10'000'000) {  // rounded up to the next power of ten
        digits = 1'000'000;
        ++d.exponent;
    }
    for (int i = significant_digits - 1; i >= 0; --i, digits /= 10) d.digits[i] = static_cast<char>('0' + digits % 10);
    d.count = significant_digits;
    while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
    return d;
}

Digits round_to_digits(double magnitude) {
    if (magnitude >= 1.0 && magnitude < 1e7) return round_to_digits_exactly(magnitude);
    char buffer[32];
    // d.dddddde+XX: one digit, the point, six digits, then the exponent.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                      std::chars_format::scientific, significant_digits - 1);
    Digits d{};
    d.digits[0] = buffer[0];
    for (int i = 1; i < significant_digits; ++i) d.digits[i] = buffer[i + 1];
    d.count = significant_digits;
    while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
    const char* sign = buffer + significant_digits + 2;  // after the "e"
    std::from_chars(sign + 1, result.ptr, d.exponent);
    if (*sign == '-') d.exponent = -d.exponent;
    return d;
}

// The characters of text at out; the end of them.
char* put(char* out, std::string_view text) { return std::copy(text.begin(), text.end(), out); }

}  // namespace

char* put_number_text(char* out, double value) {
    *out++ = std::signbit(value) && value != 0.0 ? '-' : ' ';
    if (value == 0.0) {
        *out++ = '0';
        return out;
    }
    if (std::isnan(value)) return put(out, "NAN");
    if (std::isinf(value)) return put(out, "INF");

    const double magnitude = std::fabs(value);
    if (magnitude < 1e7) {
        // A whole number of at most 7 digits, such as every 16-bit value, is its digits.
        const auto whole = static_cast<long>(magnitude);
        if (static_cast<double>(whole) == magnitude) return std::to_chars(out, out + 7, whole).ptr;
    }
    const Digits d = round_to_digits(magnitude);
    const std::string_view digits(d.digits, static_cast<std::size_t>(d.count));
    if (d.exponent >= significant_digits || d.exponent < -significant_digits) {
        // The classic exponent form: 1E+07, -1.5E-08, 1.234568E+12.
        *out++ = digits[0];
        if (d.count > 1) {
            *out++ = '.';
            out = put(out, digits.substr(1));
        }
        out = put(out, d.exponent < 0 ? "E-" : "E+");
        const int e = std::abs(d.exponent);
        if (e < 10) *out++ = '0';
        return std::to_chars(out, out + 3, e).ptr;
    }
    if (d.exponent >= 0) {
        const auto whole = static_cast<std::size_t>(d.exponent) + 1;
        if (digits.size() <= whole) {
            out = put(out, digits);
            return std::fill_n(out, whole - digits.size(), '0');
        }
        out = put(out, digits.substr(0, whole));
        *out++ = '.';
        return put(out, digits.substr(whole));
    }
    // Below 1: no zero before the point.
    *out++ = '.';
    out = std::fill_n(out, -d.exponent - 1, '0');
    return put(out, digits);
}

char* put_number_text(char* out, int value) {
    // Beyond 7 digits a whole number takes the exponent form.
    if (value <= -10'000'000 || value >= 10'000'000) return put_number_text(out, static_cast<double>(value));
    *out++ = value < 0 ? '-' : ' ';
    const int magnitude = value < 0 ? -value : value;
    // Scores, handicaps and counts have one to three digits, put here directly.
    if (magnitude < 10) {
        *out++ = static_cast<char>('0' + magnitude);
    } else if (magnitude < 100) {
        *out++ = static_cast<char>('0' + magnitude / 10);
        *out++ = static_cast<char>('0' + magnitude % 10);
    } else if (magnitude < 1000) {
        *out++ = static_cast<char>('0' + magnitude / 100);
        *out++ = static_cast<char>('0' + magnitude / 10 % 10);
        *out++ = static_cast<char>('0' + magnitude % 10);
    } else {
        out = std::to_chars(out, out + 7, magnitude).ptr;
    }
    return out;
}

void append_number_text(std::string& text, double value) {
    char buffer[number_text_room];
    text.append(buffer, put_number_text(buffer, value));
}

std::string number_text(double value) {
    char buffer[number_text_room];
    return std::string(buffer, put_number_text(buffer, value));
}

std::string trimmed_number_text(double value) {
    std::string text = number_text(value);
    if (text.front() == ' ') text.erase(0, 1);
    return text;
}

std::string file_number_text(double value) { return number_text(value) + ' '; }

}  // namespace teeward::database
