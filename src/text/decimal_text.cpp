/*
 * Both directions go through std::to_chars and std::from_chars, which ignore the locale; a
 * conversion that fails shows as an empty text, padded to the width, or an empty optional.
 */
#include "text/decimal_text.hpp"

#include <charconv>
#include <system_error>

namespace teeward::text {

std::string fixed_text(double value, int decimals, int width) {
    char text[400];  // the longest double in fixed form, with its decimals
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    std::string out(text, written.ec == std::errc() ? written.ptr : text);
    if (static_cast<int>(out.size()) < width) out.insert(0, static_cast<std::size_t>(width) - out.size(), ' ');
    return out;
}

std::optional<double> decimal_value(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(' ') + 1 - first);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: from_chars stops at the first character it cannot use, so "70,5"
    // gives 70 without an error but ends short of the text.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace teeward::text
