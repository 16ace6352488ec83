#pragma once
#include "session/context.hpp"

namespace teeward::players {

// The player's menu with score entry; returns on "&Quit".
void players_menu(session::Context& ctx);
// "&See/reset lowest score".
void lowest_scores(session::Context& ctx);

}  // namespace teeward::players
