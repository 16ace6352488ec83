#pragma once
// The command line of teeward: which dialog service to run with which files, or
// what to do at once without one (the commands on a data file set, the help, the
// version, a wrong command line).
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "platform/standard_streams.hpp"

namespace teeward::shell {

// The interactive services this program was built with; the scripted one always is.
struct BuiltServices {
    bool terminal = false;
    bool desktop = false;
    bool qt = false;       // the desktop on Qt, chosen with --ui=qt
    bool windows = false;  // Windows's own windows, in the Windows build
};

struct CommandLine {
    enum class Action {
        run,        // start the dialog service ui
        report,     // teeward report with command_args
        explain,    // teeward explain with command_args
        history,    // teeward history with command_args
        export_records,  // teeward export with command_args
        backup,     // teeward backup with command_args
        backups,    // teeward backups with command_args
        restore,    // teeward restore with command_args
        help,
        version,
        wrong,      // a mistake in the command line: problem, then the usage
        not_built,  // a service this build does not have: problem alone
    };
    Action action = Action::run;
    std::string ui;  // "desktop", "terminal", "script"; empty: the program chooses
    std::string script = "-";
    std::string transcript = "-";
    bool data_home = false;  // --data-home: work in the user's data folder (platform/data_home.hpp)
    std::vector<std::string> command_args;  // the arguments after the command's name
    std::string problem;                   // wrong and not_built: one line, without its end
};

// args are the arguments after the program name.
CommandLine parse_command_line(const std::vector<std::string>& args, BuiltServices built);

// Whether the action writes the set's texts to standard output (report, explain,
// history), which then go out in the encoding the locale asks for.
bool writes_set_text(CommandLine::Action action);

// Carries out what needs no dialog service, writing the texts meant for the user to
// out (the set's texts in out_encoding, unless --encoding names another) and the
// errors to err, and returns the exit status; nothing for Action::run.
std::optional<int> run_without_service(const CommandLine& line, std::ostream& out, std::ostream& err,
                                       platform::TextEncoding out_encoding = platform::TextEncoding::latin1);

}  // namespace teeward::shell
