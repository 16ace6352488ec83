#pragma once
// What every serving part of the program works with while a data file set is loaded.
#include "database/backup_shelf.hpp"
#include "database/score_database.hpp"
#include "database/storage.hpp"
#include "dialogs/procedures.hpp"
#include "platform/printer.hpp"

namespace teeward::session {

struct Context {
    database::ScoreDatabase& db;
    dialogs::Dialogs& ui;
    database::Storage& storage;
    // Failures already recovered by the error handler; a job the user gives up at
    // its retry prompt, or one too big for the memory (told), returns as if
    // printed, and the report goes on.
    platform::Printer& printer;
    database::BackupShelf& backups;  // the set's backups, for the restore
};

}  // namespace teeward::session
