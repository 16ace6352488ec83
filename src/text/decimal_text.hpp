#pragma once
// Numbers in a fixed number of decimals, written and read the same whatever the
// locale: a toolkit may have set the user's, in which printf's "%.1f" writes "70,5"
// and strtod stops at the point. The program's own number texts are
// database/number_text.hpp; these are for the columns and labels that show a fixed
// number of decimals.
#include <optional>
#include <string>
#include <string_view>

namespace teeward::text {

// The value rounded to so many decimals (nearest, exact ties to even), blanks before
// it up to width characters: what printf's "%*.*f" writes in the C locale.
std::string fixed_text(double value, int decimals, int width = 0);
// The value of a decimal text ("70.5", " .8", "-1.5E-08"; blanks around it are
// passed over); nothing for any other text.
std::optional<double> decimal_value(std::string_view text);

}  // namespace teeward::text
