#pragma once
#include <cstdint>

#include "database/score_database.hpp"

namespace teeward::database {

// Only a strictly lower candidate replaces the record; the first holder keeps it
// against equal scores.
void update_record(LowRecord& record, std::int16_t candidate, std::int16_t slot);

}  // namespace teeward::database
