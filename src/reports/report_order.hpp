#pragma once
// The order in which a report run visits players: one player number per position.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "database/score_database.hpp"

namespace teeward::reports {

// Positions first..last of order take their own numbers: players in slot order.
void number_positions(std::vector<std::int16_t>& order, int first, int last);
// Positions first..last (none when last is below first, none past the table).
std::span<const std::int16_t> run_positions(const std::vector<std::int16_t>& order, int first, int last);

// Names compared character by character, a to z taken as capitals and every other
// character by its code; a text that starts a longer one comes first.
bool name_greater(std::string_view a, std::string_view b);

// Sorts positions 1..last of order by the names of their players, with the
// diminishing-gap exchange method whose order of equal names the sheets follow.
void sort_by_name(const database::ScoreDatabase& db, std::vector<std::int16_t>& order, int last);

}  // namespace teeward::reports
