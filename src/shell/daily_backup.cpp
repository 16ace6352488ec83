/*
 * Keys the backup on base path and day: when made_ already holds that key the call ends before
 * touching the disk, otherwise left-over folders go first, then a backup of the day is looked for,
 * and a new one is made if none is found. An IoError from these steps ends here, so it does not
 * reach the save that follows.
 */
#include "shell/daily_backup.hpp"

#include "database/set_backups.hpp"
#include "platform/checked_folder.hpp"
#include "platform/io_error.hpp"
#include "platform/system_date.hpp"

namespace teeward::shell {

void DailyBackup::before_save() {
    const std::string day = database::backup_day(platform::system_date());
    const std::string done = db_.base_path + "\n" + day;
    if (db_.base_path.empty() || made_ == done) return;
    std::string folder;
    try {
        const database::BackupSettings settings = database::backup_settings(fs_, db_.base_path);
        folder = database::set_backup_folder(settings.folder, db_.base_path);
        platform::remove_left_over_folders(fs_, folder);  // a backup a crash cut short is none
        // The order matters: after a restart made_ is empty, and a backup found here keeps
        // make_backup from running again over a set already saved that day.
        if (database::has_backup_of_day(fs_, folder, day) ||
            database::make_backup(fs_, db_.base_path, folder, day, &settings)) {
            made_ = done;
        }
    } catch (const platform::IoError& error) {
        // made_ stays unset on a failure, so the next save tries again, but without a second box.
        if (told_) return;
        told_ = true;
        const std::string path = error.path().empty() ? folder + day : error.path();
        // 13 is the settings file's: a line it does not know.
        const std::string_view otherwise =
            error.code() == platform::code::damaged_file ? "not as documented" : "cannot write it";
        ui_.error_box("The backup of the day could not be written: " + path + ": " +
                      std::string(platform::error_condition(error.code(), otherwise)) + " (error " +
                      std::to_string(error.code()) + "). The save goes on without it.");
    }
}

}  // namespace teeward::shell
