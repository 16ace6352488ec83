#pragma once
#include <string_view>

namespace teeward::database {

// The number a text begins with, after any leading blanks (sign, digits, point,
// exponent); 0 when it begins with none. Every numeric answer is read this way.
double text_value(std::string_view text);

}  // namespace teeward::database
