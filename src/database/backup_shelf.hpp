#pragma once
// The backups of the loaded set as the menus reach them (set_backups.hpp): listed
// with what they hold, read, and put back in place of the set.
#include <string>
#include <string_view>
#include <vector>

#include "database/score_database.hpp"
#include "database/set_backups.hpp"
#include "platform/file_system.hpp"

namespace teeward::database {

class BackupShelf {
public:
    BackupShelf(platform::FileSystem& fs, ScoreDatabase& db) : fs_(fs), db_(db) {}

    // The whole backups of the set, newest first. Throws IoError.
    std::vector<BackupSummary> list();
    // The set a backup holds, for showing it. Throws IoError.
    void load(std::string_view name, ScoreDatabase& into);
    // The backup checked, the set as it stands kept as one more backup (so that the
    // restore can be undone), then the set's files replaced by the backup's as one
    // commit, and loaded as the set. The name of the backup that keeps the set as it
    // was. A backup that is not whole is refused (IoError damaged_file) before
    // anything is written; so is a set that another program holds.
    std::string restore(std::string_view name);

private:
    std::string set_folder();
    void reload();

    platform::FileSystem& fs_;
    ScoreDatabase& db_;
};

}  // namespace teeward::database
