#pragma once
#include "session/context.hpp"

namespace teeward::maintenance {

// Shows a player's games in a list and changes the date, score or course specs of
// the chosen game, as often as the user likes, until Cancel.
void correct_player(session::Context& ctx);

}  // namespace teeward::maintenance
