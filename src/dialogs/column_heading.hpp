#pragma once
// A list of report lines (the games of a player, the long-form report): an unsorted
// list box under its column heading, a left-aligned static text as wide as the list
// and at its place across, just above it (the list window layout of procedures.hpp).
// Services lay such a list and its heading out in columns (column_text.hpp).
#include "dialogs/dialog_model.hpp"

namespace teeward::dialogs {

// The list's column heading; 0 when the list is no list of report lines.
Handle column_heading(const DialogModel& model, Handle list);

}  // namespace teeward::dialogs
