#pragma once
// The records as CSV (RFC 4180): fields separated by commas, a field holding a
// comma, a quotation mark or a line end quoted with its quotation marks doubled,
// every record ended by CR LF, texts converted from the files' Latin-1 to UTF-8.
// A text that begins with =, +, -, @, a tab or a carriage return, which a
// spreadsheet would take for a formula, is written with a leading apostrophe.
// Numbers have a "." and no padding: whole numbers as such, the stored floats and
// the engine's differentials with the fewest digits that read back as their value.
#include <span>
#include <string>

#include "database/score_database.hpp"
#include "reports/export_records.hpp"

namespace teeward::reports {

// One record per stored game, oldest first for each player:
// player,name,game,date,gross,rating,slope,differential,index,course_handicap,net.
std::string games_csv(const database::ScoreDatabase& db, std::span<const PlayerRecord> players);
// One record per player: player,name,games,index,course_handicap,low_gross,low_net;
// the low scores empty for a player without games.
std::string players_csv(const database::ScoreDatabase& db, std::span<const PlayerRecord> players);

}  // namespace teeward::reports
