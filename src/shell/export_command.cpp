/*
 * Turns one data file set into CSV, JSON or a folder of HTML pages. run_export_command passes the
 * arguments to run_subcommand together with the export_command table, which holds the flags, the
 * check on their combination and run_export as the work to do. run_export loads the set into a
 * local database, builds the player records once and hands them to the formatter the options pick.
 * Its exit status is 1 when the set does not load, otherwise that of the writing step.
 */
#include "shell/export_command.hpp"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "database/calendar_date.hpp"
#include "database/score_database.hpp"
#include "platform/system_date.hpp"
#include "reports/csv_export.hpp"
#include "reports/export_records.hpp"
#include "reports/json_export.hpp"
#include "reports/standings_page.hpp"
#include "shell/set_command.hpp"
#include "shell/subcommand.hpp"

namespace teeward::shell {
namespace {

constexpr const char* usage =
    "usage: teeward export --csv [--players] [-o FILE] BASEPATH\n"
    "       teeward export --json [-o FILE] BASEPATH\n"
    "       teeward export --html=DIR BASEPATH\n";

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
    "  --html=DIR  the standings for the web: DIR/index.html, a page of every\n"
    "              player that sorts by a column when its heading is clicked, and\n"
    "              DIR/player-N.html for each player; DIR is made when missing\n"
    "  -o FILE     into FILE instead of standard output, written whole or not at\n"
    "              all\n"
    "  --help, -h  show this help and end\n";

// The standings page and a page per player, each written whole.
int write_pages(const SetCommand& command, const std::string& folder, const database::ScoreDatabase& db,
                const std::vector<reports::PlayerRecord>& records, std::ostream& err) {
    // The folder comes first, so that a failure here ends with status 1 before a page is built.
    if (!command.make_folder(folder, err)) return 1;
    std::vector<platform::NewFile> pages;
    // One more than the players, for index.html: 40 records make 41 pages.
    pages.reserve(records.size() + 1);
    for (const auto& player : records) pages.push_back({reports::player_page_name(player), reports::player_page(db, player)});
    pages.push_back({"index.html", reports::standings_page(db, records)});
    return command.write_files(folder, pages, err);
}

// Returns the first mistake found, or an empty text when the options fit together.
std::string export_mistake(const ExportOptions& options) {
    // Adding the three as 0 or 1 catches none and several in one test: no format gives 0, --csv
    // with --json gives 2, and both are refused.
    if (int(options.csv) + int(options.json) + int(options.html.has_value()) != 1) {
        return "choose one of --csv, --json and --html";
    }
    // run_export looks at json before players, so --json --players would otherwise drop --players
    // without a word.
    if (options.players && !options.csv) return "--players goes with --csv";
    // The HTML branch of run_export returns before output is looked at, so -o would have no effect
    // there.
    if (options.output && options.html) return "-o goes with --csv or --json";
    return "";
}

const Subcommand<ExportOptions> export_command{
    "export",
    usage,
    options_help,
    {flag("--csv", &ExportOptions::csv), flag("--json", &ExportOptions::json),
     flag("--players", &ExportOptions::players), text("--html", "a folder", &ExportOptions::html),
     text("-o", "a file name", &ExportOptions::output)},
    export_mistake,
    run_export,
};

}  // namespace

// Does not check the combination itself: options filled in by hand with no format set fall through
// to the games CSV.
int run_export(const ExportOptions& options, std::ostream& out, std::ostream& err) {
    const SetCommand command("export", options.base_path);
    database::ScoreDatabase db;
    if (!command.load(db, err)) return 1;
    const auto records = reports::player_records(db, database::year_of_system_date(platform::system_date()));
    if (options.html) return write_pages(command, *options.html, db, records, err);
    const std::string text = options.json      ? reports::export_json(db, records)
                             : options.players ? reports::players_csv(db, records)
                                               : reports::games_csv(db, records);
    if (options.output) return command.write_file(*options.output, text, err);
    return command.write(text, "the export", out, err);
}

int run_export_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return run_subcommand(export_command, args, out, err);
}

}  // namespace teeward::shell
