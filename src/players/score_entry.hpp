#pragma once
#include "session/context.hpp"

namespace teeward::players {

// The score of a game just played by the player in this slot: score, course rating
// and slope, date; the low-score records follow, the handicap for the next game is
// shown and the score and day files are saved. Cancel at the score question leaves
// everything as it was.
void enter_score(session::Context& ctx, int slot);

}  // namespace teeward::players
