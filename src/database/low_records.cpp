/*
 * Lowers a record's score and its holder together.
 */
#include "database/low_records.hpp"

namespace teeward::database {

void update_record(LowRecord& record, std::int16_t candidate, std::int16_t slot) {
    // An unset record holds 32000, so 72 replaces it.
    if (candidate < record.value) {
        record.value = candidate;
        record.holder = slot;
    }
}

}  // namespace teeward::database
