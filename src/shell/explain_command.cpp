#include "shell/explain_command.hpp"

#include "database/score_database.hpp"
#include "handicap/explanation.hpp"
#include "reports/explanation_text.hpp"
#include "shell/set_command.hpp"

namespace teeward::shell {
namespace {

constexpr const char* usage = "usage: teeward explain [--player=N] [--game=K] BASEPATH\n";

constexpr const char* options_help =
    "\n"
    "Explains the handicap index of the players of the data file set BASEPATH (the\n"
    "data folder and base name, for example \\TEEWRD\\GOLF) on standard output: the\n"
    "games it is worked out from with their differentials, which of them count and\n"
    "why, the sum and every step to the index, the course handicap and the net score.\n"
    "\n"
    "  --player=N  only player number N\n"
    "  --game=K    the index after game K of player N, not the current one\n"
    "  --help      show this help and end\n";

}  // namespace

int run_explain_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    int player = 0;  // 0: every player
    int game = 0;    // 0: after the last game
    SetCommand command("explain", usage, options_help);
    command.number("--player", "a player number", player);
    command.number("--game", "a game number", game);
    if (const auto status = command.read(args, out, err)) return *status;
    if (game != 0 && player == 0) return command.mistake("--game needs --player", err);

    database::ScoreDatabase db;
    if (!command.load(db, err)) return 1;
    const auto slots = command.players(db, player, err);
    if (!slots) return 1;
    std::string text;
    for (const int slot : *slots) {
        const int games = db.stored_game_count(slot);
        if (game > games) {
            return command.failure("there is no game " + std::to_string(game) + " of player # " +
                                       std::to_string(slot) + " in " + command.base_path(),
                                   err);
        }
        if (!text.empty()) text += '\n';
        text += reports::explanation_text(db, handicap::explain(db, slot, game != 0 ? game : games));
    }
    return command.write(text, "the explanation", out, err);
}

}  // namespace teeward::shell
