#pragma once
// The standings for the web: one self-contained page of every player (styles and
// its few lines of script inline, nothing fetched from elsewhere) and a page for
// each player, every figure the report's own and every text escaped.
#include <span>
#include <string>

#include "database/score_database.hpp"
#include "reports/export_records.hpp"

namespace teeward::reports {

// index.html: the heading, today's date, a table of the players (name, index,
// course handicap, games, low gross, low net, the index's trend) that sorts by a
// column when its heading is clicked, and the season's and today's low scores.
std::string standings_page(const database::ScoreDatabase& db, std::span<const PlayerRecord> players);

// The file name of a player's page: player-N.html.
std::string player_page_name(const PlayerRecord& player);

// The player's lines of the long-form report, as printed, and a larger chart of the
// index after each game.
std::string player_page(const database::ScoreDatabase& db, const PlayerRecord& player);

}  // namespace teeward::reports
