#pragma once
#include "session/context.hpp"

namespace teeward::reports {

// "&Display player data": runs until the player choice is cancelled.
void player_report(session::Context& ctx);
// One player's games in the long form on the screen (the player's "&See Scores").
void show_long_form(session::Context& ctx, int slot);

}  // namespace teeward::reports
