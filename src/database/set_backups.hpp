#pragma once
// The backups of a data file set: copies of its files, one folder per day it
// changed (\TEEWRD-BACKUPS\GOLF\2027-01-04\), each written as one unit with the
// CRC-32 of every file (platform/checked_folder.hpp); made before the first save of
// a day and on demand, kept by a rule, listed, checked and put back. Every failure
// throws platform::IoError; the set itself is only read, except by a restore.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "database/score_database.hpp"
#include "platform/file_system.hpp"

namespace teeward::database {

// In the data folder, read by the program and the commands, written by the record
// keeper: "folder=PATH", "days=N", "months=N", one a line.
inline constexpr std::string_view backup_settings_name = "BACKUP.INI";

struct BackupSettings {
    std::string folder;  // the backups folder, ending with its separator
    int days = 30;       // the last days that have a backup keep all of theirs
    int months = 0;      // before them, the last backup of each of this many months; 0: of every month
};

// The settings for the sets in the data folder of base_path: the defaults, then the
// lines of its settings file when there is one. A line that is not as documented is
// a damaged file (13).
BackupSettings backup_settings(platform::FileSystem& fs, std::string_view base_path);
// The backups folder beside the data folder: \TEEWRD\GOLF gives \TEEWRD-BACKUPS\;
// a set in the current folder or a drive's root has BACKUPS\ there.
std::string default_backups_folder(std::string_view base_path);
// The folder of one set's backups in a backups folder: FOLDER\GOLF\.
std::string set_backup_folder(std::string_view backups_folder, std::string_view base_path);

// The day of a backup, YYYY-MM-DD, from the system date (MM-DD-YYYY).
std::string backup_day(std::string_view system_date);

// A backup's folder name: its day, then ".2", ".3", ... for more backups that day.
struct BackupName {
    std::string day;
    int serial = 1;
    std::string text() const;
};
std::optional<BackupName> parse_backup_name(std::string_view name);

// The names of the whole backups (a folder of the name's pattern with its check
// list) in a set's backup folder, oldest first.
std::vector<std::string> list_backups(platform::FileSystem& fs, std::string_view set_folder);
// The folders of the name's pattern, whole or not, oldest first: what a check reads.
std::vector<std::string> backup_folders(platform::FileSystem& fs, std::string_view set_folder);
bool has_backup_of_day(platform::FileSystem& fs, std::string_view set_folder, std::string_view day);

// Of the backups (names oldest first), those the keep rule removes: every backup of
// the last `days` days that have one stays; of the days before, the last backup of
// each month stays, of the last `months` such months (0: of all).
std::vector<std::string> backups_to_remove(const std::vector<std::string>& names, int days, int months);

// The set's files as they stand (a save that a crash interrupted read as
// finished), named within the set's folder: name, score, day, history and season
// start files, those that exist. None when the set has no name file.
std::vector<platform::NewFile> set_files_on_disk(platform::FileSystem& fs, std::string_view base_path);

// A backup of the set now, under the day's first free name, in set_folder (made,
// with the backups folder above it, when missing); temporary folders left over
// are removed first, and with a keep rule the backups it no longer keeps after.
// The name of the new backup; nothing when the set has no files yet.
std::optional<std::string> make_backup(platform::FileSystem& fs, std::string_view base_path,
                                       std::string_view set_folder, std::string_view day,
                                       const BackupSettings* keep);

// What a backup holds, read and checked against its check list.
struct BackupContents {
    std::string name;
    std::vector<platform::NewFile> files;  // named within the backup's folder
    std::string problem;                   // why it is not whole; empty when it is
};
BackupContents read_backup(platform::FileSystem& fs, std::string_view set_folder, std::string_view name);
// The set a whole backup holds, loaded as a set is (base_path: the backup's copy).
// Throws as a load throws.
void load_backup(platform::FileSystem& fs, std::string_view set_folder, std::string_view name,
                 std::string_view base_path, ScoreDatabase& db);

struct BackupSummary {
    std::string name;
    int players = 0;
    int games = 0;
    bool readable = false;  // false: the backup's set could not be read
};
BackupSummary summarise_backup(platform::FileSystem& fs, std::string_view set_folder, std::string_view name,
                               std::string_view base_path);
// "2027-01-04    3 players    42 games", as the lists show a backup.
std::string summary_line(const BackupSummary& summary);

// The set's files replaced by the backup's (a whole one) as one commit; a file of
// the set that the backup lacks (a season start made after it) is removed after
// the commit.
void put_back(platform::FileSystem& fs, std::string_view base_path, const BackupContents& backup);

}  // namespace teeward::database
