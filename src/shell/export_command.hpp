#pragma once
// teeward export --csv [--players] | --json [-o FILE] | --html DIR BASEPATH: the
// records of a data file set for other programs, or as standings for the web, with
// the figures the report gives them.
#include <iosfwd>
#include <string>
#include <vector>

namespace teeward::shell {

// Arguments after "export". Returns the exit status; errors go to err as one line.
int run_export_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace teeward::shell
