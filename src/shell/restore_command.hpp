#pragma once
// teeward restore [--from DIR] DATE BASEPATH: the backup DATE put in place of the
// set as one commit, the set as it was kept as one more backup first.
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "shell/subcommand.hpp"

namespace teeward::shell {

struct RestoreOptions : SetCommandOptions {
    std::string date;                 // the backup's name: 2027-01-04 or 2027-01-04.2
    std::optional<std::string> from;  // --from
};

int run_restore(const RestoreOptions& options, std::ostream& out, std::ostream& err);
int run_restore_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace teeward::shell
