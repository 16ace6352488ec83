/*
 * Holds what run_subcommand needs whatever the options type: the endings for a mistake and for
 * help, the check of an encoding name, and the step from a typed file name to a base path.
 */
#include "shell/subcommand.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <ostream>

namespace teeward::shell {

int command_mistake(std::string_view name, std::string_view usage, std::string_view problem, std::ostream& err) {
    err << "teeward " << name << ": " << problem << "\n" << usage;
    return 2;
}

int command_help(std::string_view name, std::string_view usage, std::string_view help, std::ostream& out,
                 std::ostream& err) {
    out << usage << help;
    out.flush();
    if (out) return 0;
    err << "teeward " << name << ": the help could not be written\n";
    return 1;
}

std::string encoding_check(const std::string& value) {
    return value == "latin1" || value == "utf8" ? "" : "--encoding takes latin1 or utf8, not \"" + value + "\"";
}

// "DATA/sunday.nam" gives "DATA/sunday": the comparison uses an upper-case copy, so the letters
// returned are as typed. Operands of four characters or fewer come back unchanged, which also
// keeps the index size() - 5 in range.
std::string set_base_path(const std::string& operand) {
    static constexpr std::array<std::string_view, 4> extensions{".NAM", ".SCR", ".HLD", ".LSD"};
    if (operand.size() <= 4) return operand;
    std::string end = operand.substr(operand.size() - 4);
    std::ranges::transform(end, end.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (std::ranges::find(extensions, end) == extensions.end()) return operand;
    // A file's name needs a base name before its extension: "DATA/.NAM" is no set's.
    const char before = operand[operand.size() - 5];
    if (before == '/' || before == '\\' || before == ':') return operand;
    return operand.substr(0, operand.size() - 4);
}

}  // namespace teeward::shell
