// The low-score history (.LSD): three lines per day, oldest day first. An update
// writes the whole new history to the temporary copy (.TEM) and only then renames
// it over the old history, so a failure at any point leaves the old one in place.
// A day is filed when the set is left; one that a run ended otherwise (a closed
// window, a kill, a power cut) left only in the day file is filed at the next load.
#include <string>
#include <string_view>
#include <vector>

#include "database/data_files.hpp"
#include "database/line_reader.hpp"
#include "database/number_text.hpp"
#include "platform/io_error.hpp"

namespace teeward::database {

namespace {

constexpr std::size_t lines_per_record = 3;
constexpr std::size_t shortest_history = 9;  // a file below this holds no record
constexpr char end_of_file_mark = 26;        // Ctrl-Z

// The lines of the history up to a Ctrl-Z, without their line ends (carriage
// return and line feed, or either alone, as a text editor may leave them).
std::vector<std::string_view> history_lines(std::string_view bytes) {
    bytes = bytes.substr(0, bytes.find(end_of_file_mark));
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const std::size_t stop = bytes.find_first_of("\r\n");
        lines.push_back(bytes.substr(0, stop));
        if (stop == std::string_view::npos) break;
        const std::size_t next = bytes.compare(stop, 2, "\r\n") == 0 ? stop + 2 : stop + 1;
        bytes.remove_prefix(next);
    }
    return lines;
}

const std::string& holder_name(const ScoreDatabase& db, const LowRecord& record) {
    static const std::string nobody;
    return record.holder >= 0 && record.holder <= db.player_capacity ? db.name(record.holder)
                                                                      : nobody;
}

void add_line(std::string& out, std::string_view text) {
    out += text;
    out += "\r\n";
}

void add_todays_record(std::string& out, const ScoreDatabase& db) {
    add_line(out, db.today_date + ":");
    add_line(out, "Lowest gross score=" + number_text(db.today_gross.value) + " earned by " +
                      holder_name(db, db.today_gross));
    add_line(out, "Lowest net score=" + number_text(db.today_net.value) + " earned by " +
                      holder_name(db, db.today_net));
}

// The history with today's record filed: it replaces a record of the same date in
// place, or follows the others.
std::string filed_history(std::string_view old, const ScoreDatabase& db) {
    const std::vector<std::string_view> lines =
        old.size() < shortest_history ? std::vector<std::string_view>{} : history_lines(old);

    // Whole records are copied, today's taking the place of one of the same date;
    // records after it stay after it. A tail too short for a record (a damaged or
    // hand-edited file) stays at the end, so the records keep their three-line
    // frame on every later update.
    const std::size_t whole = lines.size() - lines.size() % lines_per_record;
    const std::string todays_first_line = db.today_date + ":";
    std::string out;
    out.reserve(old.size() + 128);
    bool replaced = false;
    for (std::size_t i = 0; i < whole; i += lines_per_record) {
        if (!replaced && lines[i] == todays_first_line) {
            add_todays_record(out, db);
            replaced = true;
        } else {
            for (std::size_t k = i; k < i + lines_per_record; ++k) add_line(out, lines[k]);
        }
    }
    if (!replaced) add_todays_record(out, db);
    for (std::size_t k = whole; k < lines.size(); ++k) add_line(out, lines[k]);
    return out;
}

std::string old_history(platform::FileSystem& fs, const std::string& history) {
    return fs.exists(history) ? fs.read_file(history) : std::string();
}

void write_history(platform::FileSystem& fs, const ScoreDatabase& db, const std::string& bytes) {
    const std::string history = db.base_path + std::string(history_ext);
    const std::string temporary = db.base_path + std::string(history_temp_ext);
    fs.write_file(temporary, bytes);
    fs.rename_file(temporary, history);
}

}  // namespace

void update_history(platform::FileSystem& fs, const ScoreDatabase& db) {
    if (db.today_gross.value == no_score) return;
    const std::string old = old_history(fs, db.base_path + std::string(history_ext));
    write_history(fs, db, filed_history(old, db));
}

// The day file's records stand in for today's while its day is filed, and today's
// come back afterwards, whatever happens.
void file_unfiled_day(platform::FileSystem& fs, ScoreDatabase& db) {
    const std::string day_file = db.base_path + std::string(day_ext);
    if (!fs.exists(day_file)) return;
    std::string day;
    {
        const auto source = platform::source_of(fs.read_file(day_file));
        LineReader in(*source, day_file);
        try {
            day = in.item_text();
        } catch (const platform::IoError&) {
            return;  // an empty day file holds no day; its load says so
        }
    }
    if (day.empty() || day == db.today_date) return;  // today's are filed when the set is left

    struct Today {
        ScoreDatabase& db;
        std::string date = db.today_date;
        LowRecord gross = db.today_gross;
        LowRecord net = db.today_net;
        ~Today() {
            db.today_date = date;
            db.today_gross = gross;
            db.today_net = net;
        }
    } today{db};
    db.today_date = day;
    db.today_gross.value = db.today_net.value = no_score;
    load_day_file(fs, db);
    if (db.today_gross.value == no_score) return;
    const std::string old = old_history(fs, db.base_path + std::string(history_ext));
    std::string filed = filed_history(old, db);
    if (filed != old) write_history(fs, db, filed);  // otherwise filed already
}

}  // namespace teeward::database
