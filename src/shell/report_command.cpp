#include "shell/report_command.hpp"

#include <cstdint>
#include <ostream>
#include <string_view>

#include "database/score_database.hpp"
#include "reports/printed_run.hpp"
#include "reports/report_order.hpp"
#include "shell/set_command.hpp"

namespace teeward::shell {
namespace {

constexpr const char* usage = "usage: teeward report [--short] [--sorted] [--player=N] BASEPATH\n";

constexpr const char* options_help =
    "\n"
    "Writes the printed pages of the player report of the data file set BASEPATH\n"
    "(the data folder and base name, for example \\TEEWRD\\GOLF) to standard output.\n"
    "\n"
    "  --short     the short form: each player's gross and net scores in a row\n"
    "              instead of every game\n"
    "  --sorted    the players in alphabetical order instead of by number\n"
    "  --player=N  only player number N\n"
    "  --help      show this help and end\n";

}  // namespace

int run_report_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    bool short_form = false;
    bool sorted = false;
    int player = 0;  // 0: every player
    SetCommand command("report", usage, options_help);
    command.flag("--short", short_form);
    command.flag("--sorted", sorted);
    command.number("--player", "a player number", player);
    if (const auto status = command.read(args, out, err)) return *status;

    database::ScoreDatabase db;
    if (!command.load(db, err)) return 1;
    std::vector<std::int16_t> order(static_cast<std::size_t>(db.player_capacity) + 1, 0);
    int first = 1;
    int last = db.highest_player;
    if (player != 0) {
        if (!command.has_player(db, player, err)) return 1;
        first = last = player;
    }
    reports::number_positions(order, first, last);
    if (sorted && player == 0) reports::sort_by_name(db, order, last);

    // Written as they are printed, so that the pages of a large set never stand in
    // memory whole.
    reports::write_printed_run(db, reports::run_positions(order, first, last), short_form,
                               [&out](std::string_view piece) {
                                   out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
                               });
    return command.finish_writing("the pages", out, err);
}

}  // namespace teeward::shell
