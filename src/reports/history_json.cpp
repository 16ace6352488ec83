#include "reports/history_json.hpp"

#include <cstddef>
#include <utility>

#include "handicap/index_history.hpp"
#include "handicap/world_rules.hpp"
#include "reports/exact_number.hpp"
#include "reports/json_array_writer.hpp"
#include "text/latin1.hpp"

namespace teeward::reports {
namespace {

Json extreme(const database::ScoreDatabase& db, int slot, const handicap::IndexHistory& history, int game) {
    if (game == 0) return nullptr;
    return {{"game", game},
            {"date", text::latin1_to_utf8(db.game(slot, game).date)},
            {"index", shortest_double(history.games[static_cast<std::size_t>(game - 1)].index)}};
}

// The world-rules index after a game: its tenths as the double nearest them, which
// is written as the tenths (13.2); null without one.
Json world_index_json(const handicap::world::WorldRulesWorking& world, int game_number) {
    const auto* played = world.game(game_number);
    if (!played || !played->after.index) return nullptr;
    return *played->after.index / 10.0;
}

}  // namespace

std::string history_json(const database::ScoreDatabase& db, std::span<const int> slots, int near_year) {
    std::string out = "[";
    JsonArrayWriter players(out, 0);
    for (const int slot : slots) {
        const auto history = handicap::index_history(db, slot);
        const auto world = handicap::world::world_rules_index(db, slot, near_year);
        Json games = Json::array();
        games.get_ref<Json::array_t&>().reserve(history.games.size());
        for (const auto& point : history.games) {
            const auto& game = db.game(slot, point.game_number);
            // Member by member, as a list of pairs is made through two-element arrays;
            // room for all five first, as a member's key is copied when the list grows.
            Json& entry = games.emplace_back(Json::object());
            entry.get_ref<Json::object_t&>().reserve(5);
            entry["game"] = point.game_number;
            entry["date"] = text::latin1_to_utf8(game.date);
            entry["gross"] = game.gross;
            entry["index"] = shortest_double(point.index);
            entry["world_index"] = world_index_json(world, point.game_number);
        }
        Json warnings = Json::array();
        for (const auto& warning : world.warnings) {
            warnings.push_back(text::latin1_to_utf8(handicap::world::warning_text(warning)));
        }
        Json player = Json::object();
        player.get_ref<Json::object_t&>().reserve(6);
        player["slot"] = slot;
        player["name"] = text::latin1_to_utf8(db.name(slot));
        player["games"] = std::move(games);
        player["lowest"] = extreme(db, slot, history, history.lowest);
        player["highest"] = extreme(db, slot, history, history.highest);
        player["world_warnings"] = std::move(warnings);
        players.element(player);
    }
    players.finish();
    out += '\n';
    return out;
}

}  // namespace teeward::reports
