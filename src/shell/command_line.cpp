/*
 * Turns the program's arguments into a CommandLine and carries out the actions that need no dialog
 * service. parse_command_line looks for a command's name first and leaves that command's arguments
 * unread; without one, parse_options reads the program's own options. The caller passes the result
 * to run_without_service, which returns an exit status, or nothing when a service is to be
 * started. Mistakes travel as text in CommandLine::problem and are printed only there.
 */
#include "shell/command_line.hpp"

#include <ostream>
#include <string_view>
#include <utility>
#include <variant>

#include "shell/backup_command.hpp"
#include "shell/backups_command.hpp"
#include "shell/command_parser.hpp"
#include "shell/explain_command.hpp"
#include "shell/export_command.hpp"
#include "shell/history_command.hpp"
#include "shell/report_command.hpp"
#include "shell/restore_command.hpp"

namespace teeward::shell {
namespace {

constexpr const char* usage =
    "usage: teeward [--ui=desktop|qt|terminal|script] [--script=FILE] [--transcript=FILE] [--data-home]\n"
    "       teeward report [--short] [--sorted] [--player=N] [--encoding=latin1|utf8] BASEPATH\n"
    "       teeward report [--short] [--sorted] [--player=N] --pdf=FILE [--paper=a4|letter] BASEPATH\n"
    "       teeward explain [--player=N] [--game=K] [--exact] [--rules=group|world] [--encoding=latin1|utf8] BASEPATH\n"
    "       teeward history [--player=N] [--json] [--encoding=latin1|utf8] BASEPATH\n"
    "       teeward export --csv [--players] | --json [-o FILE] | --html=DIR BASEPATH\n"
    "       teeward backup [--to=DIR] BASEPATH\n"
    "       teeward backups [--check] [--from=DIR] BASEPATH\n"
    "       teeward restore [--from=DIR] DATE BASEPATH\n"
    "       teeward --help | -h | --version\n";

// Begins with an empty line because the help prints it straight after the usage.
constexpr const char* options_help =
    "\n"
    "Keeps the scores of a group of golf players and works out their handicaps.\n"
    "\n"
    "  --ui=SERVICE       the dialog service: desktop (windows), qt (the desktop in\n"
    "                     one main window), terminal (text mode) or script; without\n"
    "                     it the desktop when a display opens, else the terminal\n"
    "  --script=FILE      the script of --ui=script (default -, standard input)\n"
    "  --transcript=FILE  the transcript of --ui=script (default -, standard output)\n"
    "  --data-home        work in $XDG_DATA_HOME/teeward (~/.local/share/teeward),\n"
    "                     created when missing: TEEWRD.INI and the data folders\n"
    "                     there, as the desktop menu starts the program\n"
    "  --help, -h         show this help and end\n"
    "  --version          show the version and end\n"
    "\n"
    "teeward report --help, teeward explain --help, teeward history --help,\n"
    "teeward export --help, teeward backup --help, teeward backups --help and\n"
    "teeward restore --help describe the commands on a data file set (BASEPATH: the\n"
    "data folder and base name, such as \\TEEWRD\\GOLF, or one of its files, such as\n"
    "\\TEEWRD\\GOLF.NAM); teeward(1) tells more.\n";

CommandLine wrong(std::string problem) {
    CommandLine line;
    line.action = CommandLine::Action::wrong;
    line.problem = std::move(problem);
    return line;
}

// An interactive service left out of this build is named as such, so that nobody
// takes it for a mistyped option.
std::optional<CommandLine> unbuilt(const std::string& ui, BuiltServices built) {
    // Handled apart because the choices further down know only two services, desktop and terminal.
    if (ui == "qt") {
        if (built.qt) return std::nullopt;
        CommandLine line;
        line.action = CommandLine::Action::not_built;
        line.problem = "teeward: the qt dialog service is not built in: this build was configured with TEEWARD_QT=OFF; use " +
                       std::string(built.desktop ? "--ui=desktop or " : "") + "--ui=script";
        return line;
    }
    const bool desktop = ui == "desktop";
    // Any name but desktop counts as terminal from here on, so service_check must have turned
    // unknown names away first. It also lets windows through only in a build that has it, which is
    // why windows passes here unasked.
    if (ui == "script" || ui == "windows" || (desktop ? built.desktop : built.terminal)) return std::nullopt;
    const bool other_built = desktop ? built.terminal : built.desktop;
    CommandLine line;
    line.action = CommandLine::Action::not_built;
    // Suggests the other service only if it was built. With terminal asked for and only desktop
    // built, the line ends "TEEWARD_TERMINAL=OFF; use --ui=desktop or --ui=script".
    line.problem = "teeward: the " + ui + " dialog service is not built in: this build was configured with " +
                   (desktop ? "TEEWARD_DESKTOP" : "TEEWARD_TERMINAL") + "=OFF; use " +
                   (other_built ? (desktop ? "--ui=terminal or " : "--ui=desktop or ") : "") + "--ui=script";
    return line;
}

// The program's own options, as the command line gives them.
struct ServiceOptions {
    bool help = false;
    bool version = false;
    bool data_home = false;
    // Optional, so that an option left out, which gets its default later, differs from one given
    // an empty value, which is kept.
    std::optional<std::string> ui, script, transcript;
};

// The file options take any value, an empty one too, and leave it to the opening.
std::string any_value(const std::string&) { return ""; }

// Stops at the first help, version or mistake, as getopt's callers do.
CommandLine parse_options(const std::vector<std::string>& args, BuiltServices built) {
    // A service left out of this build is refused as soon as it is read, but is no
    // mistake in the command line.
    std::optional<CommandLine> not_built;
    // Works as the value check of --ui and also fills not_built, which it holds by reference; both
    // live until parse_options returns.
    const auto service_check = [&](const std::string& ui) -> std::string {
        // Windows's own windows are a service of the Windows build only.
        const bool windows = ui == "windows" && built.windows;
        if (ui != "desktop" && ui != "qt" && ui != "terminal" && !windows && ui != "script") {
            return "--ui takes desktop, qt, terminal or script, not \"" + ui + "\"";
        }
        not_built = unbuilt(ui, built);
        // A text returned here makes parse_arguments stop at this option. Its wording is not used
        // from there, since not_built already holds the complete result.
        return not_built ? not_built->problem : "";
    };
    using O = ServiceOptions;
    // The null operand means that the program itself takes none, so a stray word is an unexpected
    // argument. The ending flags stop the reading: "--help --bogus" shows the help, while "--bogus
    // --help" is a mistake.
    const Grammar<ServiceOptions> grammar{
        {ending_flag("--help", &O::help), ending_flag("-h", &O::help), ending_flag("--version", &O::version),
         text("--ui", "a service: desktop, qt, terminal or script", &O::ui, service_check),
         text("--script", "a file name (- for standard input)", &O::script, any_value),
         text("--transcript", "a file name (- for standard output)", &O::transcript, any_value),
         flag("--data-home", &O::data_home)},
        nullptr,
        "unknown option",
    };
    const auto parsed = parse_arguments(grammar, args);
    // Must come before the look at parsed, which holds the same problem as a plain mistake; in the
    // other order the user would get the usage as well, and "teeward: " twice.
    if (not_built) return *not_built;
    if (const auto* problem = std::get_if<std::string>(&parsed)) return wrong("teeward: " + *problem);
    const ServiceOptions& options = std::get<ServiceOptions>(parsed);
    CommandLine line;
    // At most one of help and version can be set, as either ends the reading, so the order of
    // these two tests does not matter.
    if (options.help) line.action = CommandLine::Action::help;
    if (options.version) line.action = CommandLine::Action::version;
    // Empty can only mean that --ui was left out, because service_check refuses an empty name.
    line.ui = options.ui.value_or("");
    line.script = options.script.value_or("-");
    line.transcript = options.transcript.value_or("-");
    line.data_home = options.data_home;
    return line;
}

// The help and the version go to standard output, where a failed write is an error
// as in any other output of the program.
int write_text(std::string_view text, std::ostream& out, std::ostream& err) {
    out << text;
    // Without the flush a failure could stay hidden in the stream's buffer and the test below
    // would still see a good stream.
    out.flush();
    if (out) return 0;
    err << "teeward: standard output could not be written\n";
    return 1;
}

}  // namespace

CommandLine parse_command_line(const std::vector<std::string>& args, BuiltServices built) {
    using Action = CommandLine::Action;
    static constexpr std::pair<std::string_view, Action> commands[] = {
        {"report", Action::report}, {"explain", Action::explain}, {"history", Action::history},
        {"export", Action::export_records}, {"backup", Action::backup}, {"backups", Action::backups},
        {"restore", Action::restore}};
    for (const auto& [name, action] : commands) {
        // Only the first argument can name a command, and it must match in full, so "backup" does
        // not catch "backups". In "teeward --data-home report" the word report reaches
        // parse_options and is refused there.
        if (args.empty() || args.front() != name) continue;
        CommandLine line;
        line.action = action;
        line.command_args.assign(args.begin() + 1, args.end());
        return line;
    }
    return parse_options(args, built);
}

bool writes_set_text(CommandLine::Action action) {
    using Action = CommandLine::Action;
    // These have to be the same actions that are given out_encoding in run_without_service; a new
    // command that takes the encoding belongs in both places.
    return action == Action::report || action == Action::explain || action == Action::history;
}

std::optional<int> run_without_service(const CommandLine& line, std::ostream& out, std::ostream& err,
                                       platform::TextEncoding out_encoding) {
    // Has no default, so that a compiler can warn when a new action is left without a case.
    switch (line.action) {
        case CommandLine::Action::run: return std::nullopt;
        case CommandLine::Action::report: return run_report_command(line.command_args, out, err, out_encoding);
        case CommandLine::Action::explain: return run_explain_command(line.command_args, out, err, out_encoding);
        case CommandLine::Action::history: return run_history_command(line.command_args, out, err, out_encoding);
        case CommandLine::Action::export_records: return run_export_command(line.command_args, out, err);
        case CommandLine::Action::backup: return run_backup_command(line.command_args, out, err);
        case CommandLine::Action::backups: return run_backups_command(line.command_args, out, err);
        case CommandLine::Action::restore: return run_restore_command(line.command_args, out, err);
        case CommandLine::Action::help: return write_text(std::string(usage) + options_help, out, err);
        case CommandLine::Action::version: return write_text("teeward " TEEWARD_VERSION "\n", out, err);
        // Status 2 stands for a command line that cannot be carried out, apart from the 1 of a
        // failed write. The usage follows only here, since for a service that was not built the
        // option was spelled correctly.
        case CommandLine::Action::wrong: err << line.problem << "\n" << usage; return 2;
        case CommandLine::Action::not_built: err << line.problem << "\n"; return 2;
    }
    return 2;  // not reached: every action is handled above
}

}  // namespace teeward::shell
