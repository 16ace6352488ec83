#pragma once
#include "session/context.hpp"

namespace teeward::maintenance {

// "Restore a &backup": the set's backups listed with their day, players and games;
// the chosen one shown as the player report; then, when confirmed, what the menu
// changed saved, the set as it stands kept as one more backup and the chosen one
// put in its place as one commit, and loaded.
void restore_backup(session::Context& ctx);

}  // namespace teeward::maintenance
