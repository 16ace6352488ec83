// Loading a data file set from any bytes. The input is split at its first two NUL
// bytes into the name, score and day files (a missing part is a missing file).
// Every input must end in a loaded set or an IoError; a set that loaded must load
// again, with the same players and games, from the files this program writes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "../support/memory_file_system.hpp"
#include "database/data_files.hpp"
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

void load(platform::FileSystem& fs, database::ScoreDatabase& db) {
    database::load_name_file(fs, db);
    database::load_score_file(fs, db);
    database::load_day_file(fs, db);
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
    for (const std::string_view ext : {database::name_ext, database::score_ext, database::day_ext}) {
        const std::size_t cut = input.find('\0');
        fs.write_file(std::string(base) + std::string(ext), input.substr(0, cut));
        if (cut == std::string_view::npos) break;
        input.remove_prefix(cut + 1);
    }

    database::ScoreDatabase db = fresh();
    try {
        load(fs, db);
    } catch (const platform::IoError&) {
        return 0;
    }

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
