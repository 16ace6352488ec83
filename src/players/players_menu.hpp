#pragma once
#include "shell/context.hpp"

namespace teeward::players {

// The player's menu with score entry; returns on "&Quit".
void players_menu(shell::Context& ctx);
// "&See/reset lowest score".
void lowest_scores(shell::Context& ctx);

}  // namespace teeward::players
