/*
 * Reads the answer as a number and narrows it to 16 bits; zero, a failed narrowing and text
 * without a number all give nothing.
 */
#include "database/typed_score.hpp"

#include "database/rounding.hpp"
#include "database/text_value.hpp"

namespace teeward::database {

std::optional<std::int16_t> typed_score(std::string_view answer) {
    const std::optional<std::int16_t> score = to_int16(text_value(answer));
    if (!score || *score == 0) return std::nullopt;
    return score;
}

}  // namespace teeward::database
