#include "shell/export_command.hpp"

#include <optional>
#include <ostream>

#include "database/score_database.hpp"
#include "reports/csv_export.hpp"
#include "reports/export_records.hpp"
#include "reports/json_export.hpp"
#include "shell/set_command.hpp"

namespace teeward::shell {
namespace {

constexpr const char* usage =
    "usage: teeward export --csv [--players] [-o FILE] BASEPATH\n"
    "       teeward export --json [-o FILE] BASEPATH\n";

constexpr const char* options_help =
    "\n"
    "Writes the records of the data file set BASEPATH (the data folder and base\n"
    "name, for example \\TEEWRD\\GOLF), with the figures the report gives them, to\n"
    "standard output. It reads the set and writes nothing to it.\n"
    "\n"
    "  --csv       CSV, one row per stored game: player,name,game,date,gross,\n"
    "              rating,slope,differential,index,course_handicap,net\n"
    "  --players   with --csv, one row per player instead: player,name,games,\n"
    "              index,course_handicap,low_gross,low_net\n"
    "  --json      one JSON document: the settings, the low-score records and the\n"
    "              players with their games\n"
    "  -o FILE     into FILE instead, written whole or not at all\n"
    "  --help      show this help and end\n";

}  // namespace

int run_export_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    bool csv = false;
    bool json = false;
    bool players = false;
    std::optional<std::string> output;
    SetCommand command("export", usage, options_help);
    command.flag("--csv", csv);
    command.flag("--json", json);
    command.flag("--players", players);
    command.text("-o", "a file name", output);
    if (const auto status = command.read(args, out, err)) return *status;
    if (csv == json) return command.mistake("choose one of --csv and --json", err);
    if (players && !csv) return command.mistake("--players goes with --csv", err);

    database::ScoreDatabase db;
    if (!command.load(db, err)) return 1;
    const auto records = reports::player_records(db);
    const std::string text = json ? reports::export_json(db, records)
                             : players ? reports::players_csv(db, records)
                                       : reports::games_csv(db, records);
    if (output) return command.write_file(*output, text, err);
    return command.write(text, "the export", out, err);
}

}  // namespace teeward::shell
