#pragma once
// teeward report [--short] [--sorted] [--player N] [--pdf FILE] BASEPATH: the
// printed pages of the player report on standard output, or as a PDF file, without
// any dialog.
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "shell/subcommand.hpp"

namespace teeward::shell {

struct ReportOptions : SetCommandOptions {
    bool short_form = false;  // --short
    bool sorted = false;      // --sorted
    int player = 0;           // --player; 0: every player
    std::optional<std::string> pdf, paper;
};

// Returns the exit status; errors go to err as one line.
int run_report(const ReportOptions& options, std::ostream& out, std::ostream& err);
// The arguments after "report" parsed, then run_report; the set's texts go out in
// out_encoding unless --encoding names another.
int run_report_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                       platform::TextEncoding out_encoding = platform::TextEncoding::latin1);

}  // namespace teeward::shell
