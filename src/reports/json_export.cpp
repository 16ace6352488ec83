#include "reports/json_export.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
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

// A member whose value is a text of the files.
void text(JsonWriter& json, std::string_view name, std::string_view latin1) {
    if (std::ranges::all_of(latin1, [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        return json.member(name, latin1);  // as a rule: ASCII, the same in UTF-8
    }
    json.member(name, dialogs::latin1_to_utf8(latin1));
}

// The document's text of each float of the files (its decimal_double), worked out
// once for each value: a set holds few ratings, slopes and indexes, each many times.
class FloatTexts {
public:
    std::string_view operator()(float value) {
        const auto bits = std::bit_cast<std::uint32_t>(value);
        Entry& entry = entries_[(bits * 2654435761u) >> (32 - entry_bits)];
        if (!entry.used || entry.bits != bits) {
            entry = {bits, true, {}};
            JsonWriter::put_number(entry.text, decimal_double(value));
        }
        return entry.text;
    }

private:
    struct Entry {
        std::uint32_t bits = 0;
        bool used = false;
        std::string text;
    };
    static constexpr int entry_bits = 10;
    std::array<Entry, std::size_t{1} << entry_bits> entries_;
};

void record(JsonWriter& json, const database::ScoreDatabase& db, const database::LowRecord& low) {
    if (low.value == database::no_score) return json.null();
    const bool in_table = low.holder >= 1 && low.holder <= db.player_capacity;
    json.begin_object();
    json.member("score", low.value);
    json.member("player", low.holder);
    text(json, "name", in_table ? db.name(low.holder) : "");
    json.end_object();
}

// The world-rules index (estimate) as the decimal of its tenths, and its course
// handicap; null where there is none.
void world_members(JsonWriter& json, std::optional<int> index, std::optional<int> course_handicap) {
    json.key("world_index");
    if (index) json.value(*index / 10.0);
    else json.null();
    json.key("world_course_handicap");
    if (course_handicap) json.value(static_cast<std::int64_t>(*course_handicap));
    else json.null();
}

void game(JsonWriter& json, FloatTexts& floats, std::size_t number, const GameLine& line, double differential,
          const PlayerRecord& player) {
    json.begin_object();
    json.member("game", static_cast<std::int64_t>(number));
    text(json, "date", line.game->date);
    json.member("gross", line.game->gross);
    json.key("rating");
    json.number(floats(line.game->rating));
    json.key("slope");
    json.number(floats(line.game->slope));
    json.member("differential", differential);
    json.key("index");
    json.number(floats(line.index));
    json.member("course_handicap", line.course_handicap);
    json.member("net", line.net);
    json.member("lowest_net", line.lowest);
    if (player.world) {
        world_members(json, player.world->game_index[number - 1], player.world->game_course_handicap[number - 1]);
    }
    json.end_object();
}

void low_score(JsonWriter& json, const PlayerRecord& player, std::int16_t score) {
    if (player.block.has_games) return json.value(score);
    json.null();
}

void player(JsonWriter& json, FloatTexts& floats, const database::ScoreDatabase& db, const PlayerRecord& player) {
    json.begin_object();
    json.member("player", player.slot);
    text(json, "name", db.name(player.slot));
    json.member("index", decimal_double(player.block.current_index));
    json.member("course_handicap", player.block.current_handicap);
    json.key("low_gross");
    low_score(json, player, player.low_gross);
    json.key("low_net");
    low_score(json, player, player.low_net);
    if (player.world) world_members(json, player.world->index, player.world->course_handicap);
    json.key("games");
    json.begin_array();
    for (std::size_t i = 0; i < player.block.games.size(); ++i) {
        game(json, floats, i + 1, player.block.games[i], player.differentials[i], player);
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
    text(json, "heading", db.page_heading);
    text(json, "today", db.today_date);
    json.member("default_rating", decimal_double(db.default_rating));
    json.member("default_slope", decimal_double(db.default_slope));
    // The percentage as the program offers it for a change: the fraction times 100
    // in number text.
    json.member("percentage", std::strtod(database::number_text(100.0 * db.handicap_fraction).c_str(), nullptr));
    json.member("handicap_fraction", decimal_double(db.handicap_fraction));
    json.member("player_capacity", db.player_capacity);
    json.member("games_per_player", db.games_per_player);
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
    FloatTexts floats;
    for (const PlayerRecord& record : players) player(json, floats, db, record);
    json.end_array();
    json.end_object();
    out += '\n';
    return out;
}

}  // namespace teeward::reports
