#pragma once
#include "shell/context.hpp"

namespace teeward::reports {

// "&Display player data": runs until the player choice is cancelled.
void player_report(shell::Context& ctx);
// One player's games in the long form on the screen (the player's "&See Scores").
void show_long_form(shell::Context& ctx, int slot);

}  // namespace teeward::reports
