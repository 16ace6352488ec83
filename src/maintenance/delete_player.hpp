#pragma once
#include "session/context.hpp"

namespace teeward::maintenance {

// Empties the slot of a player picked from the list, after a yes/no question.
void delete_player(session::Context& ctx);

}  // namespace teeward::maintenance
