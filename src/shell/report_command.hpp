#pragma once
// teeward report [--short] [--sorted] [--player N] [--pdf FILE] BASEPATH: the
// printed pages of the player report on standard output, or as a PDF file, without
// any dialog.
#include <iosfwd>
#include <string>
#include <vector>

namespace teeward::shell {

// Arguments after "report". Returns the exit status; errors go to err as one line.
int run_report_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace teeward::shell
