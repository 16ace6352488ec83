#pragma once
// teeward backup [--to DIR] BASEPATH: a backup of the set now, into its backups
// folder or into DIR (database/set_backups.hpp).
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "shell/subcommand.hpp"

namespace teeward::shell {

struct BackupOptions : SetCommandOptions {
    std::optional<std::string> to;  // --to
};

int run_backup(const BackupOptions& options, std::ostream& out, std::ostream& err);
int run_backup_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace teeward::shell
