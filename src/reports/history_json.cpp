#include "reports/history_json.hpp"

#include <cstddef>
#include <utility>

#include "text/latin1.hpp"
#include "handicap/index_history.hpp"
#include "reports/exact_number.hpp"
#include "reports/json_array_writer.hpp"

namespace teeward::reports {
namespace {

Json extreme(const database::ScoreDatabase& db, int slot, const handicap::IndexHistory& history, int game) {
    if (game == 0) return nullptr;
    return {{"game", game},
            {"date", text::latin1_to_utf8(db.game(slot, game).date)},
            {"index", shortest_double(history.games[static_cast<std::size_t>(game - 1)].index)}};
}

}  // namespace

std::string history_json(const database::ScoreDatabase& db, std::span<const int> slots) {
    std::string out = "[";
    JsonArrayWriter players(out, 0);
    for (const int slot : slots) {
        const auto history = handicap::index_history(db, slot);
        Json games = Json::array();
        for (const auto& point : history.games) {
            const auto& game = db.game(slot, point.game_number);
            // Member by member, as a list of pairs is made through two-element arrays.
            Json& entry = games.emplace_back(Json::object());
            entry["game"] = point.game_number;
            entry["date"] = text::latin1_to_utf8(game.date);
            entry["gross"] = game.gross;
            entry["index"] = shortest_double(point.index);
        }
        players.element({{"slot", slot},
                         {"name", text::latin1_to_utf8(db.name(slot))},
                         {"games", std::move(games)},
                         {"lowest", extreme(db, slot, history, history.lowest)},
                         {"highest", extreme(db, slot, history, history.highest)}});
    }
    players.finish();
    out += '\n';
    return out;
}

}  // namespace teeward::reports
