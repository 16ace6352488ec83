#pragma once
// Forwards to the player selection list's own header for the files that still name
// it here.
#include "session/player_selection.hpp"

namespace teeward::players {
using session::select_player;
}
