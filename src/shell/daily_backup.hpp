#pragma once
// The backup of the day: before the first save of each day, a copy of the set as it
// stands on the disk, the set as it was before that save (database/set_backups.hpp).
// A backup that cannot be written is told once in a run, in a message box, and
// never stops the save.
#include <string>

#include "database/score_database.hpp"
#include "dialogs/procedures.hpp"
#include "platform/file_system.hpp"

namespace teeward::shell {

class DailyBackup {
public:
    DailyBackup(const database::ScoreDatabase& db, dialogs::Dialogs& ui, platform::FileSystem& fs)
        : db_(db), ui_(ui), fs_(fs) {}
    void before_save();

private:
    const database::ScoreDatabase& db_;
    dialogs::Dialogs& ui_;
    platform::FileSystem& fs_;
    std::string made_;  // the set and day whose backup is there, so later saves look no further
    bool told_ = false;
};

}  // namespace teeward::shell
