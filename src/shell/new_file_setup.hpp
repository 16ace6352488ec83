#pragma once
// The two capacity questions of a new data file set, then its tables.
#include "database/score_database.hpp"
#include "dialogs/procedures.hpp"
#include "shell/error_handler.hpp"

namespace teeward::shell {

// False when the user cancels at the first question (capacity stays 0).
bool new_file_setup(dialogs::Dialogs& ui, database::ScoreDatabase& db, ErrorHandler& handler);

}  // namespace teeward::shell
