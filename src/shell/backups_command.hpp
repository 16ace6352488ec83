#pragma once
// teeward backups [--check] [--from DIR] BASEPATH: the set's backups with their
// day, players and games; with --check every file of every backup read against its
// CRC-32 and the damaged backups named.
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "shell/subcommand.hpp"

namespace teeward::shell {

struct BackupsOptions : SetCommandOptions {
    bool check = false;               // --check
    std::optional<std::string> from;  // --from
};

int run_backups(const BackupsOptions& options, std::ostream& out, std::ostream& err);
int run_backups_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace teeward::shell
