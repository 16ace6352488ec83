#include "reports/history_json.hpp"

#include <cstddef>
#include <utility>

#include <nlohmann/json.hpp>

#include "dialogs/latin1.hpp"
#include "handicap/index_history.hpp"
#include "handicap/world_rules.hpp"
#include "reports/exact_number.hpp"

namespace teeward::reports {
namespace {

using Json = nlohmann::ordered_json;  // the fields in the order given

Json extreme(const database::ScoreDatabase& db, int slot, const handicap::IndexHistory& history, int game) {
    if (game == 0) return nullptr;
    return {{"game", game},
            {"date", dialogs::latin1_to_utf8(db.game(slot, game).date)},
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
    Json players = Json::array();
    for (const int slot : slots) {
        const auto history = handicap::index_history(db, slot);
        const auto world = handicap::world::world_rules_index(db, slot, near_year);
        Json games = Json::array();
        for (const auto& point : history.games) {
            const auto& game = db.game(slot, point.game_number);
            games.push_back({{"game", point.game_number},
                             {"date", dialogs::latin1_to_utf8(game.date)},
                             {"gross", game.gross},
                             {"index", shortest_double(point.index)},
                             {"world_index", world_index_json(world, point.game_number)}});
        }
        Json warnings = Json::array();
        for (const auto& warning : world.warnings)
            warnings.push_back(dialogs::latin1_to_utf8(handicap::world::warning_text(warning)));
        players.push_back({{"slot", slot},
                           {"name", dialogs::latin1_to_utf8(db.name(slot))},
                           {"games", std::move(games)},
                           {"lowest", extreme(db, slot, history, history.lowest)},
                           {"highest", extreme(db, slot, history, history.highest)},
                           {"world_warnings", std::move(warnings)}});
    }
    return players.dump(2) + "\n";
}

}  // namespace teeward::reports
