#pragma once
#include "session/context.hpp"

namespace teeward::maintenance {

// Shows a player's games in a list and changes the date, score or course specs of
// the chosen game, renames the player or deletes a game (after a question whose
// default is No), as often as the user likes, until Cancel.
void correct_player(session::Context& ctx);

}  // namespace teeward::maintenance
