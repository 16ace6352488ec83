#pragma once
#include "shell/context.hpp"

namespace teeward::maintenance {

// Empties the slot of a player picked from the list, after a yes/no question.
void delete_player(shell::Context& ctx);

}  // namespace teeward::maintenance
