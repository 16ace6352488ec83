#pragma once
// One player's block on the screen: the no-scores message, the short-form message
// or the long-form list window.
#include <string>

#include "dialogs/procedures.hpp"
#include "reports/player_block.hpp"

namespace teeward::reports {

namespace long_form {
inline constexpr dialogs::ControlId explain_id = 14607;
inline constexpr dialogs::ControlId both_indexes_id = 14609;
}  // namespace long_form

// True when the user chose Cancel, which stops the run. The block is player slot's
// of db. In the long form the list keeps the line marked by keys or a click; Enter
// in the list, "&Explain" or a double click on a line opens the explanation of the
// index after that game; "&Both indexes" shows the group's index and the world-rules
// index (estimate) after each game.
bool show_block(dialogs::Dialogs& ui, const database::ScoreDatabase& db, int slot, const PlayerBlock& block,
                bool short_form);

// One line of the long-form list: the columns are spaced by blank runs in which
// each character of a number counts as two blanks; a run that would be negative
// is one blank.
std::string long_form_line(const GameLine& line);

}  // namespace teeward::reports
