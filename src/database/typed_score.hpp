#pragma once
// A gross score as the user types it, at score entry and in the correction of a game.
#include <cstdint>
#include <optional>
#include <string_view>

namespace teeward::database {

// The answer's text value as the 16-bit score it is stored in. Nothing for a score
// of 0, which would mark the game empty (and lose every later game at the next
// save), nor for one that does not fit 16 bits.
std::optional<std::int16_t> typed_score(std::string_view answer);

}  // namespace teeward::database
