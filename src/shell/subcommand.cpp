/*
 * Prints the two endings that stop a subcommand before its own work: a mistake on err, or the help
 * on out.
 */
#include "shell/subcommand.hpp"

#include <ostream>

namespace teeward::shell {

int command_mistake(std::string_view name, std::string_view usage, std::string_view problem, std::ostream& err) {
    err << "teeward " << name << ": " << problem << "\n" << usage;
    return 2;
}

int command_help(std::string_view name, std::string_view usage, std::string_view help, std::ostream& out,
                 std::ostream& err) {
    out << usage << help;
    // Flushed before the test, so that a late write error still changes the status.
    out.flush();
    if (out) return 0;
    err << "teeward " << name << ": the help could not be written\n";
    return 1;
}

}  // namespace teeward::shell
