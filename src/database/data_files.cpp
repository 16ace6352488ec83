#include "database/data_files.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <memory>

#include "database/course_list_file.hpp"
#include "database/item_text.hpp"
#include "database/line_reader.hpp"
#include "database/number_text.hpp"
#include "database/rounding.hpp"
#include "platform/io_error.hpp"

namespace teeward::database {

namespace {

std::string path_of(const ScoreDatabase& db, std::string_view ext) {
    std::string path = db.base_path;
    path += ext;
    return path;
}

// A small file, read whole before any of its values.
std::unique_ptr<platform::ByteSource> read(platform::FileSystem& fs, const ScoreDatabase& db, const std::string& path,
                                           Reading reading) {
    return platform::source_of(reading == Reading::as_is ? fs.read_file(path) : fs.read_recovered(db.base_path, path));
}

// The score file, the large one, read a piece at a time as its games are read.
std::unique_ptr<platform::ByteSource> open(platform::FileSystem& fs, const ScoreDatabase& db, const std::string& path,
                                           Reading reading) {
    return reading == Reading::as_is ? fs.open_file(path) : fs.open_recovered(db.base_path, path);
}

[[noreturn]] void damaged(const LineReader& in) {
    throw platform::IoError(platform::code::damaged_file, in.path());
}

// A number item into a 16-bit field, halves to even; a value that does not fit
// was never written by this program.
std::int16_t read_int16(LineReader& in) {
    const auto value = to_int16(in.number());
    if (!value) damaged(in);
    return *value;
}

std::int16_t read_in_range(LineReader& in, int low, int high) {
    const std::int16_t value = read_int16(in);
    if (value < low || value > high) damaged(in);
    return value;
}

// A number item into a float field; one that would round beyond the largest
// float was never written by this program.
float read_float(LineReader& in) {
    constexpr double beyond = 0x1.ffffffp127;  // FLT_MAX + ulp/2: (2 - 2^-24) x 2^127
    const double value = in.number();
    if (!(std::fabs(value) < beyond)) damaged(in);
    return static_cast<float>(std::clamp(value, -double{FLT_MAX}, double{FLT_MAX}));
}

void read_record(LineReader& in, LowRecord& record, const ScoreDatabase& db) {
    record.value = read_int16(in);
    record.holder = read_in_range(in, 0, db.player_capacity);
}

void add_line(std::string& out, std::string_view text) {
    out += text;
    out += "\r\n";
}

void add_file_number(std::string& out, double value) {
    append_number_text(out, value);
    out += " \r\n";
}

void add_trimmed_number(std::string& out, double value) {
    const std::size_t start = out.size();
    append_number_text(out, value);
    if (out[start] == ' ') out.erase(start, 1);
    out += "\r\n";
}

// The number texts of the floats of a score file, each worked out once: a set
// holds few ratings and slopes, each many times.
class FloatTexts {
public:
    // The number text of value at out, without its leading blank when trimmed; out
    // has room for text_room characters, of which those after the text are left
    // as they may be.
    char* put(char* out, float value, bool trimmed) {
        const auto bits = std::bit_cast<std::uint32_t>(value);
        Text& text = texts_[(bits * 0x9E3779B1u) >> (32 - hash_bits)];
        if (text.length == 0 || text.bits != bits) {
            text.bits = bits;
            text.length = static_cast<std::uint8_t>(put_number_text(text.text, value) - text.text);
        }
        const std::size_t from = trimmed && text.text[0] == ' ' ? 1 : 0;
        std::copy_n(text.text + from, sizeof text.text - 1, out);  // a fixed length: no call
        return out + text.length - from;
    }
    static constexpr std::size_t text_room = number_text_room + 1;

private:
    struct Text {
        std::uint32_t bits;
        std::uint8_t length;  // 0: none held
        char text[text_room];
    };
    static constexpr int hash_bits = 8;
    std::array<Text, 1 << hash_bits> texts_{};
};

char* put_line_end(char* out) {
    *out++ = '\r';
    *out++ = '\n';
    return out;
}

// The most a game's four lines take besides its date: the gross's number text and
// two float texts with their room, a blank, two quotes and four line ends.
constexpr std::size_t game_lines_room = number_text_room + 2 * FloatTexts::text_room + 1 + 2 + 8;

// A stored game's four lines at out: the gross and the rating trimmed, the slope
// with a blank after it, each as the other numbers of the files are written. A date
// read from a quoted text may hold what a bare line cannot carry back (a comma, a
// leading blank or quote); such a date is written quoted again, which the reader
// takes back as it was. Every other date is written as it is. out has room for
// game_lines_room characters and the date's.
char* put_game_lines(char* out, const GameRecord& game, FloatTexts& floats) {
    char* const gross = out;
    out = put_number_text(out, static_cast<int>(game.gross));
    if (*gross == ' ') out = std::copy(gross + 1, out, gross);
    out = put_line_end(out);
    const std::string_view date = game.date;
    const bool quoted = item_text_fault(date) != ItemTextFault::none;
    if (quoted) *out++ = '"';
    out = std::copy(date.begin(), date.end(), out);
    if (quoted) *out++ = '"';
    out = put_line_end(out);
    out = floats.put(out, game.slope, false);
    *out++ = ' ';
    out = put_line_end(out);
    return put_line_end(floats.put(out, game.rating, true));
}

}  // namespace

void load_name_file(platform::FileSystem& fs, ScoreDatabase& db, Reading reading) {
    const std::string path = path_of(db, name_ext);
    const auto source = read(fs, db, path, reading);
    LineReader in(*source, path);

    const std::int16_t players = read_in_range(in, 1, INT16_MAX);
    const std::int16_t games = read_in_range(in, 1, INT16_MAX);
    db.create_tables(players, games);

    db.reserved = read_float(in);
    db.highest_player = read_in_range(in, 0, db.player_capacity);
    db.default_rating = read_float(in);
    db.default_slope = read_float(in);
    db.page_heading = in.whole_line();
    db.handicap_fraction = read_float(in);
    for (int slot = 1; slot <= db.highest_player; ++slot) db.name(slot) = in.whole_line();
}

void load_score_file(platform::FileSystem& fs, ScoreDatabase& db, Reading reading) {
    const std::string path = path_of(db, score_ext);
    const auto source = open(fs, db, path, reading);
    LineReader in(*source, path);

    const LowRecord season_gross = db.season_gross, season_net = db.season_net;
    try {
        read_record(in, db.season_gross, db);
        read_record(in, db.season_net, db);
        for (int slot = 1; slot <= db.highest_player; ++slot) {
            const int count = read_in_range(in, 0, db.games_per_player);
            for (int number = 1; number <= count; ++number) {
                GameRecord& game = db.game(slot, number);
                double slope, rating;
                if (in.plain_game(game.gross, game.date, slope, rating)) {
                    game.slope = static_cast<float>(slope);  // a plain decimal of 15 digits at most fits
                    game.rating = static_cast<float>(rating);
                } else {
                    game.gross = read_int16(in);
                    game.date = in.item_text();
                    game.slope = read_float(in);
                    game.rating = read_float(in);
                }
                if (game.rating == 1.0f) game.rating = db.default_rating;
            }
        }
        in.read_to_end();
    } catch (const platform::IoError&) {
        // A file that cannot be read to its end, as a disk can fail part way, leaves
        // nothing of it, as one that cannot be read at all: the season records as
        // they were and the games as load_name_file made them, empty. (Values found
        // wrong stay as far as they were read, for the emergency save.)
        if (in.reading_failed()) {
            db.season_gross = season_gross;
            db.season_net = season_net;
            for (int slot = 1; slot <= db.highest_player; ++slot) {
                for (int number = 1; number <= db.games_per_player; ++number) db.game(slot, number) = GameRecord{};
            }
        }
        throw;
    }
}

void load_day_file(platform::FileSystem& fs, ScoreDatabase& db, Reading reading) {
    const std::string path = path_of(db, day_ext);
    const auto source = read(fs, db, path, reading);
    LineReader in(*source, path);

    if (in.item_text() != db.today_date) return;  // another day's records
    read_record(in, db.today_gross, db);
    read_record(in, db.today_net, db);
}

std::string name_file_text(const ScoreDatabase& db) {
    std::string out;
    std::size_t names = 0;
    for (int slot = 1; slot <= db.highest_player; ++slot) names += db.name(slot).size() + 2;
    out.reserve(80 + db.page_heading.size() + names);

    add_file_number(out, db.player_capacity);
    add_file_number(out, db.games_per_player);
    add_file_number(out, db.reserved);
    add_file_number(out, db.highest_player);
    add_file_number(out, db.default_rating);
    add_file_number(out, db.default_slope);
    add_line(out, db.page_heading);
    add_file_number(out, db.handicap_fraction);
    for (int slot = 1; slot <= db.highest_player; ++slot) add_line(out, db.name(slot));
    return out;
}

std::string score_file_text(const ScoreDatabase& db) {
    std::string out;
    out.reserve(32 + static_cast<std::size_t>(db.highest_player) *
                         (8 + static_cast<std::size_t>(db.games_per_player) * 36));

    add_trimmed_number(out, db.season_gross.value);
    add_trimmed_number(out, db.season_gross.holder);
    add_trimmed_number(out, db.season_net.value);
    add_trimmed_number(out, db.season_net.holder);
    FloatTexts floats;
    char lines[game_lines_room + GameDate::held_in_place];
    std::string long_lines;  // for a game with a longer date
    for (int slot = 1; slot <= db.highest_player; ++slot) {
        const int count = db.stored_game_count(slot);
        add_trimmed_number(out, count);
        for (int number = 1; number <= count; ++number) {
            const GameRecord& game = db.game(slot, number);
            // Each game's lines added at once.
            if (game.date.size() <= GameDate::held_in_place) {
                out.append(lines, put_game_lines(lines, game, floats));
            } else {
                long_lines.resize(game_lines_room + game.date.size());
                out.append(long_lines.data(), put_game_lines(long_lines.data(), game, floats));
            }
        }
    }
    return out;
}

std::string day_file_text(const ScoreDatabase& db) {
    std::string out;
    add_line(out, db.today_date);
    add_file_number(out, db.today_gross.value);
    add_file_number(out, db.today_gross.holder);
    add_file_number(out, db.today_net.value);
    add_file_number(out, db.today_net.holder);
    return out;
}

namespace {

// The season start file goes with every score file written after a reset, as the
// counts it holds describe that file's games.
void add_season_start(std::vector<platform::NewFile>& files, const ScoreDatabase& db) {
    if (db.season_start.in_effect()) files.push_back({path_of(db, season_start_ext), season_start_file_text(db)});
}

}  // namespace

std::vector<platform::NewFile> data_file_set_files(const ScoreDatabase& db) {
    std::vector<platform::NewFile> files = {{path_of(db, name_ext), name_file_text(db)},
                                            {path_of(db, score_ext), score_file_text(db)},
                                            {path_of(db, day_ext), day_file_text(db)}};
    add_season_start(files, db);
    if (db.courses.held) files.push_back({path_of(db, course_list_ext), course_list_file_text(db.courses)});
    return files;
}

void save_data_file_set(platform::FileSystem& fs, const ScoreDatabase& db) {
    fs.replace_files(db.base_path, data_file_set_files(db));
}

void save_score_and_day_files(platform::FileSystem& fs, const ScoreDatabase& db) {
    std::vector<platform::NewFile> files = {{path_of(db, score_ext), score_file_text(db)},
                                            {path_of(db, day_ext), day_file_text(db)}};
    add_season_start(files, db);
    fs.replace_files(db.base_path, files);
}

void recover_data_file_set(platform::FileSystem& fs, const ScoreDatabase& db) { fs.recover_files(db.base_path); }

}  // namespace teeward::database
