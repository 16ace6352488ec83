#pragma once
// teeward explain [--player N] [--game K] BASEPATH: why a player's handicap index
// is what it is, step by step, on standard output.
#include <iosfwd>
#include <string>
#include <vector>

namespace teeward::shell {

// Arguments after "explain". Returns the exit status; errors go to err as one line.
int run_explain_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace teeward::shell
