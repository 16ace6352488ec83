#include "reports/json_export.hpp"

#include <cstddef>
#include <cstdlib>
#include <utility>

#include <nlohmann/json.hpp>

#include "database/number_text.hpp"
#include "dialogs/latin1.hpp"
#include "reports/exact_number.hpp"

namespace teeward::reports {
namespace {

using Json = nlohmann::ordered_json;  // the members in the order given

Json text(const std::string& latin1) { return dialogs::latin1_to_utf8(latin1); }

Json record(const database::ScoreDatabase& db, const database::LowRecord& low) {
    if (low.value == database::no_score) return nullptr;
    const bool in_table = low.holder >= 1 && low.holder <= db.player_capacity;
    return {{"score", low.value}, {"player", low.holder}, {"name", text(in_table ? db.name(low.holder) : "")}};
}

// Members added in place, in their order: a document of the largest set has tens of
// thousands of games, and building each from an initializer list copies every value.
Json game_object(std::size_t number, const GameLine& line, double differential) {
    Json game = Json::object();
    auto& members = game.get_ref<Json::object_t&>();
    members.reserve(10);
    members.emplace_back("game", number);
    members.emplace_back("date", text(line.game->date));
    members.emplace_back("gross", line.game->gross);
    members.emplace_back("rating", shortest_double(line.game->rating));
    members.emplace_back("slope", shortest_double(line.game->slope));
    members.emplace_back("differential", differential);
    members.emplace_back("index", shortest_double(line.index));
    members.emplace_back("course_handicap", line.course_handicap);
    members.emplace_back("net", line.net);
    members.emplace_back("lowest_net", line.lowest);
    return game;
}

Json games(const PlayerRecord& player) {
    Json games = Json::array();
    auto& list = games.get_ref<Json::array_t&>();
    list.reserve(player.block.games.size());
    for (std::size_t i = 0; i < player.block.games.size(); ++i) {
        list.push_back(game_object(i + 1, player.block.games[i], player.differentials[i]));
    }
    return games;
}

Json low_score(const PlayerRecord& player, std::int16_t score) {
    return player.block.has_games ? Json(score) : Json(nullptr);
}

}  // namespace

std::string export_json(const database::ScoreDatabase& db, std::span<const PlayerRecord> players) {
    Json list = Json::array();
    for (const PlayerRecord& player : players) {
        list.push_back({{"player", player.slot},
                        {"name", text(db.name(player.slot))},
                        {"index", shortest_double(player.block.current_index)},
                        {"course_handicap", player.block.current_handicap},
                        {"low_gross", low_score(player, player.low_gross)},
                        {"low_net", low_score(player, player.low_net)},
                        {"games", games(player)}});
    }
    // The percentage as the program offers it for a change: the fraction times 100
    // in number text.
    const double percentage = std::strtod(database::number_text(100.0 * db.handicap_fraction).c_str(), nullptr);
    Json document = {{"heading", text(db.page_heading)},
                     {"today", text(db.today_date)},
                     {"default_rating", shortest_double(db.default_rating)},
                     {"default_slope", shortest_double(db.default_slope)},
                     {"percentage", percentage},
                     {"handicap_fraction", shortest_double(db.handicap_fraction)},
                     {"player_capacity", db.player_capacity},
                     {"games_per_player", db.games_per_player},
                     {"records",
                      {{"season_gross", record(db, db.season_gross)},
                       {"season_net", record(db, db.season_net)},
                       {"today_gross", record(db, db.today_gross)},
                       {"today_net", record(db, db.today_net)}}},
                     {"players", std::move(list)}};
    return document.dump(2) + "\n";
}

}  // namespace teeward::reports
