// The season start file of a set (base path + ".RST"), beside the files it
// describes; declared with them in data_files.hpp.
#include <charconv>
#include <string>
#include <string_view>

#include "database/data_files.hpp"
#include "database/season.hpp"
#include "platform/io_error.hpp"

namespace teeward::database {

std::string season_start_file_text(const ScoreDatabase& db) {
    std::string out = db.season_start.date + "\r\n";
    for (int slot = 1; slot <= db.highest_player; ++slot) {
        out += std::to_string(db.season_start.stored_before(slot));
        out += "\r\n";
    }
    return out;
}

// Needs the capacities already in db, as the counts are checked against them. Without the file the
// season start stays cleared, and then every game counts.
void load_season_start(platform::FileSystem& fs, ScoreDatabase& db) {
    std::string path = db.base_path;
    path += season_start_ext;
    db.season_start = SeasonStart{};
    if (!fs.exists(path)) return;
    const std::string text = fs.read_file(path);
    const auto damaged = [&] { throw platform::IoError(platform::code::damaged_file, path); };

    // Filled aside and moved into db at the end, so a damaged file never leaves half a season
    // start there.
    SeasonStart start;
    start.games_before.assign(static_cast<std::size_t>(db.player_capacity) + 1, 0);
    std::size_t at = 0;
    int line = 0;
    while (at < text.size()) {
        const auto end = text.find("\r\n", at);
        // The last line needs its line end too, so a text cut off inside a line is refused.
        if (end == std::string::npos) damaged();
        const std::string_view value(text.data() + at, end - at);
        at = end + 2;
        if (line == 0) {
            // Only the form this program writes: MM/DD/YYYY.
            if (value.size() != 10 || !calendar_day(value, 0)) damaged();
            start.date = value;
        } else {
            // The line number is checked against player_capacity here, before it serves as an
            // index below. Slots without a line keep the count 0.
            int count = -1;
            const auto [stop, error] = std::from_chars(value.data(), value.data() + value.size(), count);
            if (error != std::errc{} || stop != value.data() + value.size() || count < 0 ||
                count > db.games_per_player || line > db.player_capacity)
                damaged();
            start.games_before[static_cast<std::size_t>(line)] = static_cast<std::int16_t>(count);
        }
        ++line;
    }
    if (line == 0) damaged();
    db.season_start = std::move(start);
}

}  // namespace teeward::database
