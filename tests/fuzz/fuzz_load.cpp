// Loading a data file set from any bytes. The input is split at its NUL bytes into
// the name, score and day files, then the commit record of a save a crash
// interrupted (.SET.commit) and the three temporary files such a record names
// (.SET.NAM.1-1.tmp, .SET.SCR.1-2.tmp, .SET.HLD.1-3.tmp); a missing part is a
// missing file. Every input must end in a loaded set or an IoError:
// - the recovery of the load either refuses the record as a damaged file, or
//   leaves no hidden file behind;
// - reading the set through the record, as teeward report does, finds what the
//   load after the recovery finds: the same error, or the same players and games;
// - the files read a few bytes at a time load as they load whole;
// - a set that loaded must load again, with the same players and games, from the
//   files this program writes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "../support/memory_file_system.hpp"
#include "database/data_files.hpp"
#include "platform/hidden_names.hpp"
#include "platform/io_error.hpp"

namespace {

using namespace teeward;

constexpr std::string_view folder = "\\D";
constexpr std::string_view base = "\\D\\SET";

database::ScoreDatabase fresh() {
    database::ScoreDatabase db;
    db.base_path = base;
    db.today_date = "07/04/96";
    return db;
}

void load(platform::FileSystem& fs, database::ScoreDatabase& db,
          database::Reading reading = database::Reading::as_is) {
    database::load_name_file(fs, db, reading);
    database::load_score_file(fs, db, reading);
    database::load_day_file(fs, db, reading);
}

// The code a load fails with, 0 when it succeeds.
int load_code(platform::FileSystem& fs, database::ScoreDatabase& db, database::Reading reading) {
    try {
        load(fs, db, reading);
    } catch (const platform::IoError& error) {
        return error.code();
    }
    return 0;
}

bool same_record(const database::LowRecord& a, const database::LowRecord& b) {
    return a.value == b.value && a.holder == b.holder;
}

bool same_players_and_games(const database::ScoreDatabase& a, const database::ScoreDatabase& b) {
    if (a.player_capacity != b.player_capacity || a.games_per_player != b.games_per_player ||
        a.highest_player != b.highest_player || a.page_heading != b.page_heading ||
        !same_record(a.season_gross, b.season_gross) || !same_record(a.season_net, b.season_net) ||
        !same_record(a.today_gross, b.today_gross) || !same_record(a.today_net, b.today_net)) {
        return false;
    }
    for (int slot = 1; slot <= a.highest_player; ++slot) {
        const int count = a.stored_game_count(slot);
        if (a.name(slot) != b.name(slot) || count != b.stored_game_count(slot)) return false;
        for (int number = 1; number <= count; ++number) {
            if (a.game(slot, number).gross != b.game(slot, number).gross) return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    testing::MemoryFileSystem fs;
    fs.make_directory(folder);
    for (const char* name : {"SET.NAM", "SET.SCR", "SET.HLD", ".SET.commit", ".SET.NAM.1-1.tmp", ".SET.SCR.1-2.tmp",
                             ".SET.HLD.1-3.tmp"}) {
        const std::size_t cut = input.find('\0');
        fs.write_file(std::string(folder) + "\\" + name, input.substr(0, cut));
        if (cut == std::string_view::npos) break;
        input.remove_prefix(cut + 1);
    }

    database::ScoreDatabase read_through = fresh();
    const int read_through_code = load_code(fs, read_through, database::Reading::as_recovered);
    try {
        fs.recover_files(base);
    } catch (const platform::IoError& error) {
        if (error.code() != platform::code::damaged_file || read_through_code != error.code()) __builtin_trap();
        return 0;
    }
    for (const std::string& name : fs.list(std::string(folder) + "\\.*")) {
        if (platform::parse_temporary_name(name) || platform::record_base(name)) __builtin_trap();  // left behind
    }

    database::ScoreDatabase db = fresh();
    const int code = load_code(fs, db, database::Reading::as_is);
    if (code != read_through_code) __builtin_trap();

    // The files coming a few bytes at a time load as they load whole.
    fs.read_in_pieces_of(1 + size % 3);
    database::ScoreDatabase in_pieces = fresh();
    if (load_code(fs, in_pieces, database::Reading::as_is) != code) __builtin_trap();
    if (code != 0) return 0;
    if (!same_players_and_games(db, read_through) || !same_players_and_games(db, in_pieces)) __builtin_trap();

    testing::MemoryFileSystem written;
    written.make_directory(folder);
    database::save_data_file_set(written, db);
    database::ScoreDatabase again = fresh();
    try {
        load(written, again);
    } catch (const platform::IoError&) {
        __builtin_trap();  // this program could not read what it wrote
    }
    if (!same_players_and_games(db, again)) __builtin_trap();
    return 0;
}
