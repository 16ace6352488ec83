#include "reports/history_json.hpp"

#include <cstddef>
#include <utility>

#include <nlohmann/json.hpp>

#include "text/latin1.hpp"
#include "handicap/index_history.hpp"
#include "reports/exact_number.hpp"

namespace teeward::reports {
namespace {

using Json = nlohmann::ordered_json;  // the fields in the order given

Json extreme(const database::ScoreDatabase& db, int slot, const handicap::IndexHistory& history, int game) {
    if (game == 0) return nullptr;
    return {{"game", game},
            {"date", text::latin1_to_utf8(db.game(slot, game).date)},
            {"index", shortest_double(history.games[static_cast<std::size_t>(game - 1)].index)}};
}

}  // namespace

std::string history_json(const database::ScoreDatabase& db, std::span<const int> slots) {
    Json players = Json::array();
    for (const int slot : slots) {
        const auto history = handicap::index_history(db, slot);
        Json games = Json::array();
        for (const auto& point : history.games) {
            const auto& game = db.game(slot, point.game_number);
            games.push_back({{"game", point.game_number},
                             {"date", text::latin1_to_utf8(game.date)},
                             {"gross", game.gross},
                             {"index", shortest_double(point.index)}});
        }
        players.push_back({{"slot", slot},
                           {"name", text::latin1_to_utf8(db.name(slot))},
                           {"games", std::move(games)},
                           {"lowest", extreme(db, slot, history, history.lowest)},
                           {"highest", extreme(db, slot, history, history.highest)}});
    }
    return players.dump(2) + "\n";
}

}  // namespace teeward::reports
