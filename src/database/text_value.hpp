#pragma once
#include <cstddef>
#include <optional>
#include <string_view>

namespace teeward::database {

// The number a text begins with, after any leading blanks (sign, digits, point,
// exponent); 0 when it begins with none. Every numeric answer is read this way.
double text_value(std::string_view text);

// A plain decimal at the very start of text, without blanks before it: a sign or
// none, then 1 to 15 digits with at most one point among them; its value and how
// many characters it takes. When the character after it is no point and no
// exponent letter, text_value gives the same value for the text. Nothing when the
// text does not begin so. Nearly every number of a data file is one, and is read
// this way without text_value's general reading.
struct PlainDecimal {
    double value;
    std::size_t length;
};
std::optional<PlainDecimal> plain_decimal(std::string_view text);

}  // namespace teeward::database
