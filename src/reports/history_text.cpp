/*
 * Builds one player's index history as a text page, from two separate calculations over the same
 * slot: the engine's own history and the world-rules working. The engine's history sets the rows,
 * and each row looks up its world-rules figure by game number. Warnings follow the table, then a
 * closing sentence that depends on whether the engine gave any index.
 */
#include "reports/history_text.hpp"

#include <cstddef>

#include "database/exact_decimal.hpp"
#include "database/number_text.hpp"
#include "handicap/handicap.hpp"
#include "handicap/index_history.hpp"
#include "handicap/world_rules.hpp"
#include "reports/number_forms.hpp"
#include "reports/text_table.hpp"

namespace teeward::reports {
namespace {

// The fewest games that give an index, from the engine's own rule.
int first_game_with_index() {
    // Counts up from one game until the engine counts at least one differential, so the loop
    // relies on some number of games giving a nonzero count.
    int games = 1;
    while (handicap::counted_differentials(games) == 0) ++games;
    return games;
}

}  // namespace

std::string history_text(const database::ScoreDatabase& db, int slot, int near_year) {
    const auto history = handicap::index_history(db, slot);
    const auto world = handicap::world::world_rules_index(db, slot, near_year);
    std::string text = "Player #" + database::number_text(slot) + ": " + db.name(slot) + "\n";
    if (history.games.empty()) return text + "No games.\n";
    TextTable table({{"Game", TextTable::Align::right},
                     {"Date", TextTable::Align::left},
                     {"Gross", TextTable::Align::right},
                     {"Index", TextTable::Align::right},
                     {"Change", TextTable::Align::right},
                     {"World", TextTable::Align::right}});
    for (const auto& point : history.games) {
        // Null when the working has no such game; the row is still printed, with its last cell
        // empty.
        const auto* played = world.game(point.game_number);
        std::string world_index;  // empty before there is one
        // The index is held in whole tenths: 132 stands for 13.2.
        if (played && played->after.index) world_index = database::tenths_text(*played->after.index);
        table.add({std::to_string(point.game_number), db.game(slot, point.game_number).date,
                   database::trimmed_number_text(db.game(slot, point.game_number).gross),
                   unaligned_signed_form(point.index), unaligned_signed_form(point.change),
                   world_index});
    }
    text += table.text();
    for (const auto& warning : world.warnings) text += handicap::world::warning_text(warning) + "\n";
    // Game numbers start at 1, so 0 marks no lowest index; returning here keeps 0 from at below,
    // where game - 1 would wrap round.
    if (history.lowest == 0) {
        return text + "No index yet: it takes " + std::to_string(first_game_with_index()) + " games.\n" +
               world_column_words;
    }
    const auto at = [&](int game) {
        const auto& point = history.games[static_cast<std::size_t>(game - 1)];
        return unaligned_signed_form(point.index) + " after game " + std::to_string(game) + " (" + db.game(slot, game).date + ")";
    };
    return text + "From game " + std::to_string(first_game_with_index()) + " on, the first with an index: lowest " +
           at(history.lowest) + ", highest " + at(history.highest) + ".\n" + world_column_words;
}

}  // namespace teeward::reports
