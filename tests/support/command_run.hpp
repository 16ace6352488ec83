#pragma once
// A command line run as the program runs one without a dialog service, with what it
// wrote to standard output and standard error; and the report tests' set.
#include <sstream>
#include <string>
#include <vector>

#include "shell/command_line.hpp"

namespace teeward::testing {

// Slots 1 (zeta, 7 games), 3 (Alpha, none) and 4 (BETA, 2 games); 2 and 5 are free.
inline const std::string club = std::string(TEEWARD_TEST_DATA) + "/report/CLUB";

struct CommandResult {
    shell::CommandLine::Action action;
    int status;
    std::string out, err;
};

inline CommandResult run_command(const std::vector<std::string>& args) {
    const shell::CommandLine line = shell::parse_command_line(args, {});
    std::ostringstream out, err;
    const auto status = shell::run_without_service(line, out, err);
    return {line.action, status.value_or(-1), out.str(), err.str()};
}

inline std::string first_line(const std::string& text) { return text.substr(0, text.find('\n')); }

inline std::string after_first_line(const std::string& text) {
    const auto end = text.find('\n');
    return end == std::string::npos ? "" : text.substr(end + 1);
}

}  // namespace teeward::testing
