#pragma once
// The records as one JSON document (docs/teeward-export.schema.json): the set's
// settings, the four low-score records and every player with their games and the
// figures the report gives them. Texts are converted from the files' Latin-1 to
// UTF-8; a stored float is the shortest number that reads back as its 32-bit
// value, a differential the shortest that reads back as its double; a value that
// is no finite number, which only a damaged file can give, is null.
#include <span>
#include <string>

#include "database/score_database.hpp"
#include "reports/export_records.hpp"

namespace teeward::reports {

// Ended by "\n".
std::string export_json(const database::ScoreDatabase& db, std::span<const PlayerRecord> players);

}  // namespace teeward::reports
