#include "shell/report_command.hpp"

#include <charconv>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string_view>

#include "database/data_files.hpp"
#include "database/score_database.hpp"
#include "maintenance/date_text.hpp"
#include "platform/host_file_system.hpp"
#include "platform/io_error.hpp"
#include "platform/system_date.hpp"
#include "reports/printed_run.hpp"
#include "reports/report_order.hpp"
#include "shell/command_line_option.hpp"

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

struct Request {
    bool help = false;
    bool short_form = false;
    bool sorted = false;
    int player = 0;  // 0: every player
    std::string base_path;
};

// Empty when the arguments are understood, else what is wrong with them.
std::string parse(const std::vector<std::string>& args, Request& request) {
    shell::OptionReader in(args);
    while (!in.done()) {
        std::optional<std::string> number;
        if (in.flag("--help")) {
            request.help = true;
            return "";
        } else if (in.flag("--short")) {
            request.short_form = true;
        } else if (in.flag("--sorted")) {
            request.sorted = true;
        } else if (in.option("--player", number)) {
            if (!number) return "--player needs a player number";
            const auto [end, ec] = std::from_chars(number->data(), number->data() + number->size(), request.player);
            if (ec != std::errc() || end != number->data() + number->size() || request.player < 1) {
                return "--player needs a player number of 1 or more, not \"" + *number + "\"";
            }
        } else if (std::string path; in.operand(path)) {
            if (!request.base_path.empty()) return "unexpected argument \"" + path + "\"";
            request.base_path = path;
        } else {
            return "unexpected argument \"" + in.current() + "\"";
        }
    }
    return request.base_path.empty() ? "the base path of the data file set is missing" : "";
}

std::string_view condition(std::int16_t code) {
    namespace c = platform::code;
    switch (code) {
        case c::out_of_memory: return "the data file set is too big";
        case c::file_not_found: return "file not found";
        case c::device_io: return "device input/output error";
        case c::input_past_end: return "the file ends early";
        case c::bad_file_name: return "bad file name";
        case c::too_many_files: return "too many files open";
        case c::permission_denied: return "permission denied";
        case c::disk_not_ready: return "disk not ready";
        case c::disk_medium: return "disk medium error";
        case c::path_file_access: return "path or file access error";
        case c::path_not_found: return "path not found";
        default: return "cannot read it";
    }
}

// The report writes nothing, so that it also reads a set it may not write (a copy
// on a read-only disk, another user's folder) and never moves a file under a
// running program: a save that a crash interrupted is read as finished, and left
// for the program's next load to finish.
void load(platform::FileSystem& fs, database::ScoreDatabase& db) {
    using database::Reading;
    database::load_name_file(fs, db, Reading::as_recovered);
    database::load_score_file(fs, db, Reading::as_recovered);
    try {
        database::load_day_file(fs, db, Reading::as_recovered);
    } catch (const platform::IoError& error) {
        // Without a day file the today records stay empty; the report shows none of them.
        if (error.code() != platform::code::file_not_found) throw;
    }
}

}  // namespace

int run_report_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Request request;
    if (const std::string problem = parse(args, request); !problem.empty()) {
        err << "teeward report: " << problem << "\n" << usage;
        return 2;
    }
    if (request.help) {
        out << usage << options_help;
        out.flush();
        if (out) return 0;
        err << "teeward report: the help could not be written\n";
        return 1;
    }

    database::ScoreDatabase db;
    db.base_path = request.base_path;
    db.today_date = maintenance::today_from_system_date(platform::system_date());
    try {
        const auto fs = platform::make_host_file_system();
        load(*fs, db);
    } catch (const platform::IoError& error) {
        err << "teeward report: " << (error.path().empty() ? request.base_path : error.path()) << ": "
            << condition(error.code()) << " (error " << error.code() << ")\n";
        return 1;
    }

    std::vector<std::int16_t> order(static_cast<std::size_t>(db.player_capacity) + 1, 0);
    int first = 1;
    int last = db.highest_player;
    if (request.player != 0) {
        if (request.player > db.player_capacity || db.name(request.player).empty()) {
            err << "teeward report: there is no player # " << request.player << " in "
                << request.base_path << "\n";
            return 1;
        }
        first = last = request.player;
    }
    reports::number_positions(order, first, last);
    if (request.sorted && request.player == 0) reports::sort_by_name(db, order, last);

    const std::string pages = reports::printed_run(db, reports::run_positions(order, first, last), request.short_form);
    out.write(pages.data(), static_cast<std::streamsize>(pages.size()));
    out.flush();
    if (!out) {
        err << "teeward report: the pages could not be written\n";
        return 1;
    }
    return 0;
}

}  // namespace teeward::shell
