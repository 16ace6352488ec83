#pragma once
#include <string>

#include "database/score_database.hpp"

namespace teeward::players {

// The name of a low-score record's holder. A holder read from a damaged score file
// may lie outside the slots; it then has no name rather than reading past the table.
std::string holder_name(const database::ScoreDatabase& db, const database::LowRecord& record);

}  // namespace teeward::players
