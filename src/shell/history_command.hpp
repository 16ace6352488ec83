#pragma once
// teeward history [--player N] [--json] BASEPATH: how each player's handicap index
// moved, game by game, on standard output.
#include <iosfwd>
#include <string>
#include <vector>

#include "shell/subcommand.hpp"

namespace teeward::shell {

struct HistoryOptions : SetCommandOptions {
    int player = 0;  // --player; 0: every player
    bool json = false;
};

// Returns the exit status; errors go to err as one line.
int run_history(const HistoryOptions& options, std::ostream& out, std::ostream& err);
// The arguments after "history" parsed, then run_history; the set's texts go out in
// out_encoding unless --encoding names another.
int run_history_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                        platform::TextEncoding out_encoding = platform::TextEncoding::latin1);

}  // namespace teeward::shell
