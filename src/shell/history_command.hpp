#pragma once
// teeward history [--player N] [--json] BASEPATH: how each player's handicap index
// moved, game by game, on standard output.
#include <iosfwd>
#include <string>
#include <vector>

namespace teeward::shell {

// Arguments after "history". Returns the exit status; errors go to err as one line.
int run_history_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace teeward::shell
