#pragma once
// The printed pages of one report run, as the printer receives them.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "database/score_database.hpp"

namespace teeward::reports {

// The page heading block, then a block for each listed slot in the given order
// (free slots and slots beyond the capacity are skipped), with page breaks, and the
// closing form feed.
std::string printed_run(const database::ScoreDatabase& db, std::span<const std::int16_t> slots,
                        bool short_form);

}  // namespace teeward::reports

namespace teeward::reports {

// The same pages handed to write a piece at a time, in order, as they are printed:
// memory for one piece, whatever the length of the run.
void write_printed_run(const database::ScoreDatabase& db, std::span<const std::int16_t> slots, bool short_form,
                       const std::function<void(std::string_view)>& write);

}  // namespace teeward::reports
