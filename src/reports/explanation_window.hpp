#pragma once
// The explanation of a player's index after one of their games, in a window opened
// from the long-form report: the text `teeward explain` prints, an "&Ok" that goes
// back to the report, a "&Trend" that shows the player's index after each game as a
// chart, the games that count toward the explained index marked, and a "&Details"
// that shows the exact working (`teeward explain --exact`), a "&World rules" that
// shows the working of the world-rules index (estimate) after the same game
// (`teeward explain --rules=world`). The focus starts on
// the text, which the keys scroll; Esc, Ctrl-C and the close box press Ok.
#include <vector>

#include "database/score_database.hpp"
#include "dialogs/procedures.hpp"
#include "handicap/explanation.hpp"

namespace teeward::reports {

namespace explanation_window {
inline constexpr dialogs::ControlId text_id = 603;
inline constexpr dialogs::ControlId chart_id = 604;
inline constexpr dialogs::ControlId trend_id = 14606;
inline constexpr dialogs::ControlId details_id = 14608;
inline constexpr dialogs::ControlId world_rules_id = 14609;
}  // namespace explanation_window

// Shows the explanation of the index after game after_game (1..the stored games)
// and returns when the user has pressed its Ok.
void show_explanation(dialogs::Dialogs& ui, const database::ScoreDatabase& db, int slot, int after_game);

// Both indexes after each of the player's games, the group's and the world-rules
// index (estimate), as `teeward history` gives them, in a window of their own until
// its Ok is pressed.
void show_both_indexes(dialogs::Dialogs& ui, const database::ScoreDatabase& db, int slot);

// The chart's points: every game of the player's index history after which there
// is an index, oldest first, at its game number with the index after it to a tenth
// and its date, marked when it counts toward the explained index.
std::vector<dialogs::ChartPoint> trend_points(const database::ScoreDatabase& db, const handicap::Explanation& e);

// The chart's second line: every game after which the player has a world-rules
// index (estimate), at its game number with that index and its date; no points
// where there is none (fewer than 3 games).
dialogs::ChartLine world_trend_line(const database::ScoreDatabase& db, int slot, int near_year);

}  // namespace teeward::reports
