/*
 * Gives a name for holders from 0 to player_capacity inclusive, and empty text otherwise.
 */
#include "players/holder_name.hpp"

namespace teeward::players {

std::string holder_name(const database::ScoreDatabase& db, const database::LowRecord& record) {
    if (record.holder < 0 || record.holder > db.player_capacity) return {};
    return db.name(record.holder);
}

}  // namespace teeward::players
