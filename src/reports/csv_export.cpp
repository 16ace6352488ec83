#include "reports/csv_export.hpp"

#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "dialogs/latin1.hpp"
#include "reports/exact_number.hpp"

namespace teeward::reports {
namespace {

// A field that holds a comma, quotation mark or line end is quoted; the bytes of
// the files are Latin-1, the field UTF-8.
void put_field(std::string& out, std::string_view latin1) {
    const std::string text = dialogs::latin1_to_utf8(latin1);
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        out += text;
        return;
    }
    out += '"';
    for (const char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

void put_record(std::string& out, std::initializer_list<std::string_view> fields) {
    bool first = true;
    for (const std::string_view field : fields) {
        if (!first) out += ',';
        first = false;
        put_field(out, field);
    }
    out += "\r\n";
}

}  // namespace

std::string games_csv(const database::ScoreDatabase& db, std::span<const PlayerRecord> players) {
    std::string out;
    put_record(out, {"player", "name", "game", "date", "gross", "rating", "slope", "differential", "index",
                     "course_handicap", "net"});
    for (const PlayerRecord& player : players) {
        const std::string slot = std::to_string(player.slot);
        for (std::size_t i = 0; i < player.block.games.size(); ++i) {
            const GameLine& line = player.block.games[i];
            put_record(out, {slot, db.name(player.slot), std::to_string(i + 1), line.game->date,
                             std::to_string(line.game->gross), exact_number(line.game->rating),
                             exact_number(line.game->slope), exact_number(player.differentials[i]),
                             exact_number(line.index), std::to_string(line.course_handicap),
                             std::to_string(line.net)});
        }
    }
    return out;
}

std::string players_csv(const database::ScoreDatabase& db, std::span<const PlayerRecord> players) {
    std::string out;
    put_record(out, {"player", "name", "games", "index", "course_handicap", "low_gross", "low_net"});
    for (const PlayerRecord& player : players) {
        const bool games = player.block.has_games;
        put_record(out, {std::to_string(player.slot), db.name(player.slot), std::to_string(player.block.games.size()),
                         exact_number(player.block.current_index), std::to_string(player.block.current_handicap),
                         games ? std::to_string(player.low_gross) : "", games ? std::to_string(player.low_net) : ""});
    }
    return out;
}

}  // namespace teeward::reports
