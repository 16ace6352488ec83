#include "reports/json_export.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <utility>

#include "database/number_text.hpp"
#include "text/decimal_text.hpp"
#include "text/latin1.hpp"
#include "reports/exact_number.hpp"
#include "reports/json_array_writer.hpp"

namespace teeward::reports {
namespace {

// A text of the files, from Latin-1 to UTF-8.
std::string text(std::string_view latin1) { return text::latin1_to_utf8(latin1); }

Json record(const database::ScoreDatabase& db, const database::LowRecord& low) {
    if (low.value == database::no_score) return nullptr;
    const bool in_table = low.holder >= 1 && low.holder <= db.player_capacity;
    return {{"score", low.value}, {"player", low.holder}, {"name", text(in_table ? db.name(low.holder) : "")}};
}

// The world-rules index (estimate) as the decimal of its tenths, and its course
// handicap; null where there is none.
void add_world_members(Json& object, std::optional<int> index, std::optional<int> course_handicap) {
    object["world_index"] = index ? Json(*index / 10.0) : Json(nullptr);
    object["world_course_handicap"] = course_handicap ? Json(*course_handicap) : Json(nullptr);
}

// Member by member: an object from a list of pairs is made through a list of
// two-element arrays, each made and taken apart again.
Json game(std::size_t number, const GameLine& line, double differential, const PlayerRecord& player) {
    Json game = Json::object();
    game["game"] = number;
    game["date"] = text(line.game->date);
    game["gross"] = line.game->gross;
    game["rating"] = shortest_double(line.game->rating);
    game["slope"] = shortest_double(line.game->slope);
    game["differential"] = differential;
    game["index"] = shortest_double(line.index);
    game["course_handicap"] = line.course_handicap;
    game["net"] = line.net;
    game["lowest_net"] = line.lowest;
    if (player.world) {
        add_world_members(game, player.world->game_index[number - 1], player.world->game_course_handicap[number - 1]);
    }
    return game;
}

Json low_score(const PlayerRecord& player, std::int16_t score) {
    if (player.block.has_games) return score;
    return nullptr;
}

Json player(const database::ScoreDatabase& db, const PlayerRecord& player) {
    Json games = Json::array();
    for (std::size_t i = 0; i < player.block.games.size(); ++i) {
        games.push_back(game(i + 1, player.block.games[i], player.differentials[i], player));
    }
    Json object = {{"player", player.slot},
                   {"name", text(db.name(player.slot))},
                   {"index", shortest_double(player.block.current_index)},
                   {"course_handicap", player.block.current_handicap},
                   {"low_gross", low_score(player, player.low_gross)},
                   {"low_net", low_score(player, player.low_net)}};
    if (player.world) add_world_members(object, player.world->index, player.world->course_handicap);
    object["games"] = std::move(games);
    return object;
}

}  // namespace

std::string export_json(const database::ScoreDatabase& db, std::span<const PlayerRecord> players) {
    const Json head = {
        {"heading", text(db.page_heading)},
        {"today", text(db.today_date)},
        {"default_rating", shortest_double(db.default_rating)},
        {"default_slope", shortest_double(db.default_slope)},
        // The percentage as the program offers it for a change: the fraction times
        // 100 in number text.
        {"percentage", text::decimal_value(database::number_text(100.0 * db.handicap_fraction)).value()},
        {"handicap_fraction", shortest_double(db.handicap_fraction)},
        {"player_capacity", db.player_capacity},
        {"games_per_player", db.games_per_player},
        {"records",
         {{"season_gross", record(db, db.season_gross)},
          {"season_net", record(db, db.season_net)},
          {"today_gross", record(db, db.today_gross)},
          {"today_net", record(db, db.today_net)}}},
        {"players", Json::array()},
    };
    // The head ends with the empty array of players, "[]\n}": the players are
    // written into it one at a time.
    std::string out = head.dump(2);
    constexpr std::string_view closing = "]\n}";
    out.resize(out.size() - closing.size());
    JsonArrayWriter array(out, 1);
    for (const PlayerRecord& record : players) array.element(player(db, record));
    array.finish();
    out += "\n}\n";
    return out;
}

}  // namespace teeward::reports
