/*
 * Writes how the handicap index of one player, or of every player, moved from game to game, as
 * text or JSON. run_history_command gives the arguments and the output encoding to run_subcommand,
 * which works from the history_command table. run_history loads the set, settles which player
 * slots are wanted and writes the finished result in a single call.
 */
#include "shell/history_command.hpp"

#include "database/calendar_date.hpp"
#include "database/score_database.hpp"
#include "platform/system_date.hpp"
#include "reports/history_json.hpp"
#include "reports/history_text.hpp"
#include "shell/set_command.hpp"
#include "shell/subcommand.hpp"

namespace teeward::shell {
namespace {

constexpr const char* usage = "usage: teeward history [--player=N] [--json] [--encoding=latin1|utf8] BASEPATH\n";

constexpr const char* options_help =
    "\n"
    "Writes the handicap index of the players of the data file set BASEPATH (the\n"
    "data folder and base name, for example \\TEEWRD\\GOLF, or one of its files)\n"
    "after each of their games, oldest first, with its change and the lowest and\n"
    "highest index, to standard output; beside it the world-rules index\n"
    "(estimate) worked out from the same games.\n"
    "\n"
    "  --player=N  only player number N\n"
    "  --json      as JSON, one object per player, texts in UTF-8 always\n"
    "  --encoding=E\n"
    "              the names and dates on standard output in latin1 (the bytes\n"
    "              as stored) or utf8; without it utf8 under a UTF-8 locale\n"
    "  --help, -h  show this help and end\n";

// The nullptr stands where a check on the combination of options would go; these options have
// none. The last entry is false for --json, whose texts are UTF-8 whatever the encoding asked for.
const Subcommand<HistoryOptions> history_command{
    "history",
    usage,
    options_help,
    {number("--player", "a player number", &HistoryOptions::player), flag("--json", &HistoryOptions::json)},
    nullptr,
    run_history,
    [](const HistoryOptions& options) { return !options.json; },
};

}  // namespace

int run_history(const HistoryOptions& options, std::ostream& out, std::ostream& err) {
    const SetCommand command("history", options.base_path);
    database::ScoreDatabase db;
    if (!command.load(db, err)) return 1;
    const auto slots = command.players(db, options.player, err);
    // An empty result means the player choice could not be met, and ends the command before any
    // output.
    if (!slots) return 1;
    // Taken once, so that all players are worked out with the same year even if it changes during
    // the run.
    const int near_year = database::year_of_system_date(platform::system_date());
    if (options.json) return command.write(reports::history_json(db, *slots, near_year), "the history", out, err);
    std::string text;
    for (const int slot : *slots) {
        // Puts a newline between players but not before the first or after the last: three
        // histories get two.
        if (!text.empty()) text += '\n';
        text += reports::history_text(db, slot, near_year);
    }
    return command.write(text, "the history", out, err);
}

int run_history_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                        platform::TextEncoding out_encoding) {
    return run_subcommand(history_command, args, out, err, out_encoding);
}

}  // namespace teeward::shell
