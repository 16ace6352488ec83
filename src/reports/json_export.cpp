#include "reports/json_export.hpp"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "database/number_text.hpp"
#include "dialogs/latin1.hpp"
#include "reports/json_writer.hpp"

namespace teeward::reports {
namespace {

// The double that the float's shortest decimal reads as (as exact_number's
// shortest_double gives it), without a string for each of the document's numbers.
double decimal_double(float value) {
    char text[32];
    const char* end = std::to_chars(text, text + sizeof text, value).ptr;
    double number = 0;
    std::from_chars(text, end, number);
    return number;
}

void text(JsonWriter& json, std::string_view latin1) {
    if (std::ranges::all_of(latin1, [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        return json.value(latin1);  // as a rule: ASCII, the same in UTF-8
    }
    json.value(dialogs::latin1_to_utf8(latin1));
}

void record(JsonWriter& json, const database::ScoreDatabase& db, const database::LowRecord& low) {
    if (low.value == database::no_score) return json.null();
    const bool in_table = low.holder >= 1 && low.holder <= db.player_capacity;
    json.begin_object();
    json.key("score");
    json.value(low.value);
    json.key("player");
    json.value(low.holder);
    json.key("name");
    text(json, in_table ? db.name(low.holder) : "");
    json.end_object();
}

void game(JsonWriter& json, std::size_t number, const GameLine& line, double differential) {
    json.begin_object();
    json.key("game");
    json.value(static_cast<std::int64_t>(number));
    json.key("date");
    text(json, line.game->date);
    json.key("gross");
    json.value(line.game->gross);
    json.key("rating");
    json.value(decimal_double(line.game->rating));
    json.key("slope");
    json.value(decimal_double(line.game->slope));
    json.key("differential");
    json.value(differential);
    json.key("index");
    json.value(decimal_double(line.index));
    json.key("course_handicap");
    json.value(line.course_handicap);
    json.key("net");
    json.value(line.net);
    json.key("lowest_net");
    json.value(line.lowest);
    json.end_object();
}

void low_score(JsonWriter& json, const PlayerRecord& player, std::int16_t score) {
    if (player.block.has_games) return json.value(score);
    json.null();
}

void player(JsonWriter& json, const database::ScoreDatabase& db, const PlayerRecord& player) {
    json.begin_object();
    json.key("player");
    json.value(player.slot);
    json.key("name");
    text(json, db.name(player.slot));
    json.key("index");
    json.value(decimal_double(player.block.current_index));
    json.key("course_handicap");
    json.value(player.block.current_handicap);
    json.key("low_gross");
    low_score(json, player, player.low_gross);
    json.key("low_net");
    low_score(json, player, player.low_net);
    json.key("games");
    json.begin_array();
    for (std::size_t i = 0; i < player.block.games.size(); ++i) {
        game(json, i + 1, player.block.games[i], player.differentials[i]);
    }
    json.end_array();
    json.end_object();
}

}  // namespace

std::string export_json(const database::ScoreDatabase& db, std::span<const PlayerRecord> players) {
    std::string out;
    std::size_t games = 0;
    for (const PlayerRecord& record : players) games += record.block.games.size();
    out.reserve(1024 + players.size() * 256 + games * 320);
    JsonWriter json(out);
    json.begin_object();
    json.key("heading");
    text(json, db.page_heading);
    json.key("today");
    text(json, db.today_date);
    json.key("default_rating");
    json.value(decimal_double(db.default_rating));
    json.key("default_slope");
    json.value(decimal_double(db.default_slope));
    // The percentage as the program offers it for a change: the fraction times 100
    // in number text.
    json.key("percentage");
    json.value(std::strtod(database::number_text(100.0 * db.handicap_fraction).c_str(), nullptr));
    json.key("handicap_fraction");
    json.value(decimal_double(db.handicap_fraction));
    json.key("player_capacity");
    json.value(db.player_capacity);
    json.key("games_per_player");
    json.value(db.games_per_player);
    json.key("records");
    json.begin_object();
    json.key("season_gross");
    record(json, db, db.season_gross);
    json.key("season_net");
    record(json, db, db.season_net);
    json.key("today_gross");
    record(json, db, db.today_gross);
    json.key("today_net");
    record(json, db, db.today_net);
    json.end_object();
    json.key("players");
    json.begin_array();
    for (const PlayerRecord& record : players) player(json, db, record);
    json.end_array();
    json.end_object();
    out += '\n';
    return out;
}

}  // namespace teeward::reports
