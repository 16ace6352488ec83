#include "shell/report_command.hpp"

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "database/score_database.hpp"
#include "platform/pdf_module.hpp"
#include "reports/printed_run.hpp"
#include "reports/report_order.hpp"
#include "shell/set_command.hpp"

namespace teeward::shell {
namespace {

constexpr const char* usage =
    "usage: teeward report [--short] [--sorted] [--player=N] BASEPATH\n"
    "       teeward report [--short] [--sorted] [--player=N] --pdf=FILE [--paper=a4|letter] BASEPATH\n";

constexpr const char* options_help =
    "\n"
    "Writes the printed pages of the player report of the data file set BASEPATH\n"
    "(the data folder and base name, for example \\TEEWRD\\GOLF) to standard output.\n"
    "\n"
    "  --short     the short form: each player's gross and net scores in a row\n"
    "              instead of every game\n"
    "  --sorted    the players in alphabetical order instead of by number\n"
    "  --player=N  only player number N\n"
    "  --pdf=FILE  the same pages as a PDF file instead, in a monospaced font,\n"
    "              written whole or not at all\n"
    "  --paper=P   the PDF's paper, a4 or letter; without it the system's paper\n"
    "              (paperconf), else the locale's\n"
    "  --help      show this help and end\n";

// The pages as PDF in the file, drawn by the PDF module.
int write_pdf(const SetCommand& command, const std::string& file, const std::optional<std::string>& paper_name,
              const std::string& pages, std::ostream& err) {
    std::string problem;
    const platform::PdfModule* pdf = platform::load_pdf_module(problem);
    if (pdf == nullptr) return command.failure(problem, err);
    const platform::Paper paper = paper_name ? *platform::paper_named(*paper_name) : pdf->system_paper();
    std::string bytes;
    if (!pdf->draw(pages, paper, bytes, problem)) return command.failure("the PDF could not be drawn: " + problem, err);
    return command.write_file(file, bytes, err);
}

}  // namespace

int run_report_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    bool short_form = false;
    bool sorted = false;
    int player = 0;  // 0: every player
    std::optional<std::string> pdf, paper;
    SetCommand command("report", usage, options_help);
    command.flag("--short", short_form);
    command.flag("--sorted", sorted);
    command.number("--player", "a player number", player);
    command.text("--pdf", "a file name", pdf);
    command.text("--paper", "a paper, a4 or letter", paper);
    if (const auto status = command.read(args, out, err)) return *status;
    if (paper && !pdf) return command.mistake("--paper goes with --pdf", err);
    if (paper && !platform::paper_named(*paper)) {
        return command.mistake("--paper takes a4 or letter, not \"" + *paper + "\"", err);
    }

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

    const auto positions = reports::run_positions(order, first, last);
    if (pdf) return write_pdf(command, *pdf, paper, reports::printed_run(db, positions, short_form), err);
    // Written as they are printed, so that the pages of a large set never stand in
    // memory whole.
    reports::write_printed_run(db, positions, short_form,
                               [&out](std::string_view piece) {
                                   out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
                               });
    return command.finish_writing("the pages", out, err);
}

}  // namespace teeward::shell
