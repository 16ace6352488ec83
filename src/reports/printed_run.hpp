#pragma once
// The printed pages of one report run, as the printer receives them.
#include <cstdint>
#include <span>
#include <string>

#include "database/score_database.hpp"

namespace teeward::reports {

// The page heading block, then a block for each listed slot in the given order
// (free slots and slots beyond the capacity are skipped), with page breaks, and the
// closing form feed.
std::string printed_run(const database::ScoreDatabase& db, std::span<const std::int16_t> slots,
                        bool short_form);

}  // namespace teeward::reports
