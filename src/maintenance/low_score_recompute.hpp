#pragma once
#include "database/score_database.hpp"

namespace teeward::maintenance {

// The four low-score records worked out again from every stored game, in slot and
// game order, so that of equal scores the first one met keeps the record. Only
// games dated exactly today's date count for today's records. After a reset of the
// low scores only the games of the new season count (database/season.hpp).
void recompute_low_records(database::ScoreDatabase& db);

}  // namespace teeward::maintenance
