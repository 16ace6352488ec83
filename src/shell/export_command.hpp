#pragma once
// teeward export --csv [--players] | --json [-o FILE] | --html DIR BASEPATH: the
// records of a data file set for other programs, or as standings for the web, with
// the figures the report gives them.
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "shell/subcommand.hpp"

namespace teeward::shell {

struct ExportOptions : SetCommandOptions {
    bool csv = false;
    bool json = false;
    bool players = false;           // with --csv: a row per player
    std::optional<std::string> html;    // the folder of the standings pages
    std::optional<std::string> output;  // -o
};

// Returns the exit status; errors go to err as one line.
int run_export(const ExportOptions& options, std::ostream& out, std::ostream& err);
// The arguments after "export" parsed, then run_export.
int run_export_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace teeward::shell
