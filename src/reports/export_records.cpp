/*
 * Collects each named player's block, differentials and low scores in one pass over the slots,
 * bounded by both the highest player and the capacity.
 */
#include "reports/export_records.hpp"

#include <utility>

#include "handicap/game_differentials.hpp"

namespace teeward::reports {

std::vector<PlayerRecord> player_records(const database::ScoreDatabase& db) {
    std::vector<PlayerRecord> records;
    for (int slot = 1; slot <= db.highest_player && slot <= db.player_capacity; ++slot) {
        if (db.name(slot).empty()) continue;
        PlayerRecord record;
        record.slot = slot;
        record.block = player_block(db, slot);
        record.differentials = handicap::game_differentials(db, slot);
        for (const GameLine& line : record.block.games) {
            if (line.lowest) record.low_net = line.net;  // the report's lowest net, marked once
            // Zero stands for no score yet, so the first game's gross replaces it; after that only
            // a lower one does.
            if (record.low_gross == 0 || line.game->gross < record.low_gross) record.low_gross = line.game->gross;
        }
        records.push_back(std::move(record));
    }
    return records;
}

}  // namespace teeward::reports
