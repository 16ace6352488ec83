/*
 * Lists, reads and restores the backups of the loaded set by passing its base path to the
 * set_backups functions. The backup folder is worked out from the set's settings at each call, so
 * nothing about it is held here. Only restoring replaces the set's files, and it then reloads the
 * shared database from them.
 */
#include "database/backup_shelf.hpp"

#include <algorithm>

#include "database/data_files.hpp"
#include "platform/io_error.hpp"
#include "platform/system_date.hpp"

namespace teeward::database {

std::string BackupShelf::set_folder() {
    return set_backup_folder(backup_settings(fs_, db_.base_path).folder, db_.base_path);
}

// As the program loads a set, keeping the day it takes for today.
void BackupShelf::reload() {
    // The name file comes first: it makes the empty tables and sets highest_player, by which the
    // score file is read.
    load_name_file(fs_, db_);
    load_score_file(fs_, db_);
    load_season_start(fs_, db_);
    // load_day_file leaves these records alone when the file's date is not today_date, so old
    // values would otherwise outlive the reload.
    db_.today_gross.value = db_.today_net.value = no_score;  // unless the day file is today's
    try {
        load_day_file(fs_, db_);
    } catch (const platform::IoError& error) {
        // A set may lack a day file; other errors reach the caller.
        if (error.code() != platform::code::file_not_found) throw;
    }
}

std::vector<BackupSummary> BackupShelf::list() {
    const std::string folder = set_folder();
    std::vector<BackupSummary> summaries;
    for (const std::string& name : list_backups(fs_, folder)) {
        summaries.push_back(summarise_backup(fs_, folder, name, db_.base_path));
    }
    std::ranges::reverse(summaries);
    return summaries;
}

void BackupShelf::load(std::string_view name, ScoreDatabase& into) {
    load_backup(fs_, set_folder(), name, db_.base_path, into);
}

std::string BackupShelf::restore(std::string_view name) {
    const BackupSettings settings = backup_settings(fs_, db_.base_path);
    const std::string folder = set_backup_folder(settings.folder, db_.base_path);
    const BackupContents backup = read_backup(fs_, folder, name);
    if (!backup.problem.empty()) throw platform::IoError(platform::code::damaged_file, folder + backup.name);
    const auto kept = make_backup(fs_, db_.base_path, folder, backup_day(platform::system_date()), &settings);
    put_back(fs_, db_.base_path, backup);
    reload();
    return kept.value_or("");
}

}  // namespace teeward::database
