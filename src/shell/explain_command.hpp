#pragma once
// teeward explain [--player N] [--game K] [--exact] [--rules R] BASEPATH: why a player's handicap index
// is what it is, step by step, on standard output.
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "shell/subcommand.hpp"

namespace teeward::shell {

struct ExplainOptions : SetCommandOptions {
    int player = 0;  // --player; 0: every player
    int game = 0;    // --game; 0: after the last game
    bool exact = false;  // --exact: the exact working instead of the report's figures
    std::optional<std::string> rules;  // --rules: "group" (without it) or "world"
};

// Returns the exit status; errors go to err as one line.
int run_explain(const ExplainOptions& options, std::ostream& out, std::ostream& err);
// The arguments after "explain" parsed, then run_explain; the set's texts go out in
// out_encoding unless --encoding names another.
int run_explain_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                        platform::TextEncoding out_encoding = platform::TextEncoding::latin1);

}  // namespace teeward::shell
