/*
 * Builds the explanation of a handicap index for one player or for all those chosen, and writes it
 * in one piece. The command table ties each option to a field of ExplainOptions, with checks for
 * single values and for combinations, and run_subcommand uses it to reach run_explain. That
 * function loads the set, finds the player slots, and for each slot takes either the world rules
 * or the group's rules, adding the report to one string. Since the writing comes last, a failure
 * on the way leaves no partial report on out.
 */
#include "shell/explain_command.hpp"

#include "database/calendar_date.hpp"
#include "database/score_database.hpp"
#include "handicap/explanation.hpp"
#include "handicap/world_rules.hpp"
#include "platform/system_date.hpp"
#include "reports/explanation_text.hpp"
#include "reports/world_explanation_text.hpp"
#include "shell/set_command.hpp"
#include "shell/subcommand.hpp"

namespace teeward::shell {
namespace {

constexpr const char* usage =
    "usage: teeward explain [--player=N] [--game=K] [--exact] [--rules=group|world] [--encoding=latin1|utf8] BASEPATH\n";

constexpr const char* options_help =
    "\n"
    "Explains the handicap index of the players of the data file set BASEPATH (the\n"
    "data folder and base name, for example \\TEEWRD\\GOLF, or one of its files) on\n"
    "standard output: the games it is worked out from with their differentials,\n"
    "which of them count and why, the sum and the steps to the index, the course\n"
    "handicap and the net score, each figure as the report gives it.\n"
    "\n"
    "  --player=N  only player number N\n"
    "  --game=K    the index after game K of player N, not the current one\n"
    "  --exact     every step as the program works it, each value exact in the\n"
    "              width it is held (a 32-bit float or a double)\n"
    "  --rules=R   the group's own index (group, without it) or the world-rules\n"
    "              index (estimate) worked out from the same games (world): its\n"
    "              differentials with their playing conditions, which count, the\n"
    "              caps and the exceptional scores\n"
    "  --encoding=E\n"
    "              the names and dates on standard output in latin1 (the bytes\n"
    "              as stored) or utf8; without it utf8 under a UTF-8 locale\n"
    "  --help, -h  show this help and end\n";

// An empty string means the value is accepted; any other is the error text. The comparison is
// exact, so "World" is refused.
std::string rules_check(const std::string& value) {
    return value == "group" || value == "world" ? "" : "--rules takes group or world, not \"" + value + "\"";
}

// Without --rules the value counts as "group", so a missing option and --rules=group take the same
// path.
bool world_rules(const ExplainOptions& options) { return options.rules.value_or("group") == "world"; }

// Looks at how options combine, which the check of a single value cannot see. The first mistake
// found is the one returned: --game=3 --exact --rules=world without a player is told about --game.
std::string explain_mistake(const ExplainOptions& options) {
    if (options.game != 0 && options.player == 0) return "--game needs --player";
    if (options.exact && world_rules(options)) return "--exact goes with the group's rules only";
    return "";
}

const Subcommand<ExplainOptions> explain_command{
    "explain",
    usage,
    options_help,
    {number("--player", "a player number", &ExplainOptions::player),
     number("--game", "a game number", &ExplainOptions::game), flag("--exact", &ExplainOptions::exact),
     text("--rules", "group or world", &ExplainOptions::rules, rules_check)},
    explain_mistake,
    run_explain,
    [](const ExplainOptions&) { return true; },
};

}  // namespace

int run_explain(const ExplainOptions& options, std::ostream& out, std::ostream& err) {
    const int game = options.game;
    const SetCommand command("explain", options.base_path);
    database::ScoreDatabase db;
    if (!command.load(db, err)) return 1;
    // No value means the players could not be settled, and the command ends with status 1; err was
    // handed over for the reason, as it was to load.
    const auto slots = command.players(db, options.player, err);
    if (!slots) return 1;
    const int near_year = database::year_of_system_date(platform::system_date());
    std::string text;
    for (const int slot : *slots) {
        const int games = db.stored_game_count(slot);
        // Game 0 stands for no choice and passes even for a player without games. With 12 stored
        // games, 12 passes and 13 ends the command with an error.
        if (game > games) {
            return command.failure("there is no game " + std::to_string(game) + " of player # " +
                                       std::to_string(slot) + " in " + command.base_path(),
                                   err);
        }
        // Puts an empty line between two players' reports, with none before the first.
        if (!text.empty()) text += '\n';
        if (world_rules(options)) {
            const auto working = handicap::world::world_rules_index(db, slot, near_year);
            // The index is worked out from the slot as a whole, and game is handed on to the text
            // as given, 0 included; the group's branch below replaces 0 itself.
            text += reports::world_explanation_text(db, slot, working, game);
            continue;
        }
        // Here 0 becomes the last stored game: with 12 games, no --game explains the index after
        // game 12, and --game=5 the one after game 5.
        const auto explanation = handicap::explain(db, slot, game != 0 ? game : games);
        text += options.exact ? reports::exact_explanation_text(db, explanation)
                              : reports::explanation_text(db, explanation);
    }
    return command.write(text, "the explanation", out, err);
}

int run_explain_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                        platform::TextEncoding out_encoding) {
    return run_subcommand(explain_command, args, out, err, out_encoding);
}

}  // namespace teeward::shell
