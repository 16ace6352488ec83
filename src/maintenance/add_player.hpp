#pragma once
#include "session/context.hpp"

namespace teeward::maintenance {

// Puts a new player into a free slot of the user's choice, then takes the player's
// earlier games, oldest first, until Cancel, an empty answer or a score of 0.
void add_player(session::Context& ctx);

}  // namespace teeward::maintenance
