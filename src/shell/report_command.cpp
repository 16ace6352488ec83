/*
 * Turns the arguments of the report command into printed pages, as a stream or as a PDF.
 * run_subcommand parses them by the table report_command and asks report_mistake before it calls
 * run_report. That loads the set, lays the player slots out in an order, and turns the order into
 * positions to print. The stream gets the pages piece by piece, while write_pdf needs them as one
 * text. A mistake in the arguments ends with status 2, a failure while running with 1.
 */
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
#include "shell/subcommand.hpp"

namespace teeward::shell {
namespace {

constexpr const char* usage =
    "usage: teeward report [--short] [--sorted] [--player=N] [--encoding=latin1|utf8] BASEPATH\n"
    "       teeward report [--short] [--sorted] [--player=N] --pdf=FILE [--paper=a4|letter] BASEPATH\n";

constexpr const char* options_help =
    "\n"
    "Writes the printed pages of the player report of the data file set BASEPATH\n"
    "(the data folder and base name, for example \\TEEWRD\\GOLF, or one of its files,\n"
    "such as \\TEEWRD\\GOLF.NAM) to standard output.\n"
    "\n"
    "  --short     the short form: each player's gross and net scores in a row\n"
    "              instead of every game\n"
    "  --sorted    the players in alphabetical order instead of by number\n"
    "  --player=N  only player number N\n"
    "  --pdf=FILE  the same pages as a PDF file instead, in a monospaced font,\n"
    "              written whole or not at all\n"
    "  --paper=P   the PDF's paper, a4 or letter; without it the system's paper\n"
    "              (paperconf), else the locale's\n"
    "  --encoding=E\n"
    "              the names and dates on standard output in latin1 (the bytes\n"
    "              as stored) or utf8; without it utf8 under a UTF-8 locale\n"
    "  --help, -h  show this help and end\n";

// The pages as PDF in the file, drawn by the PDF module.
int write_pdf(const SetCommand& command, const std::string& file, const std::optional<std::string>& paper_name,
              const std::string& pages, std::ostream& err) {
    std::string problem;
    const platform::PdfModule* pdf = platform::load_pdf_module(problem);
    if (pdf == nullptr) return command.failure(problem, err);
    // The dereference relies on report_mistake having refused names that paper_named does not
    // know. A caller that goes straight to run_report must keep to the same names.
    const platform::Paper paper = paper_name ? *platform::paper_named(*paper_name) : pdf->system_paper();
    std::string bytes;
    // The drawing is finished in memory before write_file is called, so a failed drawing leaves a
    // file already at that path untouched.
    if (!pdf->draw(pages, paper, bytes, problem)) return command.failure("the PDF could not be drawn: " + problem, err);
    return command.write_file(file, bytes, err);
}

// The first mistake found is the one told: --paper=a3 without --pdf is answered with "--paper goes
// with --pdf", not with the paper names.
std::string report_mistake(const ReportOptions& options) {
    if (options.paper && !options.pdf) return "--paper goes with --pdf";
    if (options.encoding && options.pdf) return "--encoding goes with standard output, not with --pdf";
    if (options.paper && !platform::paper_named(*options.paper)) {
        return "--paper takes a4 or letter, not \"" + *options.paper + "\"";
    }
    return "";
}

// The last function being there is what makes --encoding an option of this command. It returns
// false with --pdf, so run_report then gets the plain stream.
const Subcommand<ReportOptions> report_command{
    "report",
    usage,
    options_help,
    {flag("--short", &ReportOptions::short_form), flag("--sorted", &ReportOptions::sorted),
     number("--player", "a player number", &ReportOptions::player),
     text("--pdf", "a file name", &ReportOptions::pdf), text("--paper", "a paper, a4 or letter", &ReportOptions::paper)},
    report_mistake,
    run_report,
    [](const ReportOptions& options) { return !options.pdf; },
};

}  // namespace

int run_report(const ReportOptions& options, std::ostream& out, std::ostream& err) {
    const SetCommand command("report", options.base_path);
    database::ScoreDatabase db;
    if (!command.load(db, err)) return 1;
    // One entry more than the capacity, because positions count from 1: a capacity of 200 gives
    // indexes 0 to 200.
    std::vector<std::int16_t> order(static_cast<std::size_t>(db.player_capacity) + 1, 0);
    int first = 1;
    int last = db.highest_player;
    if (options.player != 0) {
        if (!command.has_player(db, options.player, err)) return 1;
        first = last = options.player;
    }
    reports::number_positions(order, first, last);
    // sort_by_name is told the last position but not the first, so it is kept for the run that
    // begins at 1.
    if (options.sorted && options.player == 0) reports::sort_by_name(db, order, last);

    const auto positions = reports::run_positions(order, first, last);
    if (options.pdf) {
        return write_pdf(command, *options.pdf, options.paper, reports::printed_run(db, positions, options.short_form),
                         err);
    }
    // Written as they are printed, so that the pages of a large set never stand in
    // memory whole.
    reports::write_printed_run(db, positions, options.short_form,
                               [&out](std::string_view piece) {
                                   // No check is needed after each piece: a failed write stays
                                   // recorded in the stream, and finish_writing turns it into
                                   // status 1.
                                   out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
                               });
    return command.finish_writing("the pages", out, err);
}

int run_report_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                       platform::TextEncoding out_encoding) {
    return run_subcommand(report_command, args, out, err, out_encoding);
}

}  // namespace teeward::shell
