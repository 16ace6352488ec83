/*
 * Checks the dated backups of a data file set, from the naming of a backup to putting one back.
 * The first tests need no set on disk: they run the name, folder, settings and keep rules on
 * tables of cases. The later ones share a fixture that builds a small set in a memory file system,
 * so real disks are untouched. There a backup is made, listed, thinned out by the keep rule and
 * read back over a changed set. Names of the form year-month-day tie the steps together, as they
 * sort by text in date order.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "database/set_backups.hpp"
#include "platform/checked_folder.hpp"
#include "platform/io_error.hpp"
#include "support/memory_file_system.hpp"

namespace {

namespace database = teeward::database;
namespace code = teeward::platform::code;
using teeward::platform::IoError;
using teeward::testing::MemoryFileSystem;
using Names = std::vector<std::string>;

// Day n of 2027 (1: January 1st) as a backup's day.
std::string day_of_2027(int n) {
    // February has 28 days, as 2027 is no leap year. n must be 1 to 365, since only the table's
    // lengths stop the loop. Day 60: less 31 is 29, less 28 is 1, with month at 2, so
    // "2027-03-01".
    static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int month = 0;
    while (n > lengths[month]) n -= lengths[month++];
    char text[32];
    std::snprintf(text, sizeof text, "2027-%02d-%02d", month + 1, n);
    return text;
}

TEST(SetBackups, NamesOfBackups) {
    struct Case {
        const char* name;
        bool valid;
        const char* day;
        int serial;
    };
    // Each backup has just one valid spelling: the first of a day carries no serial, so ".1" is
    // refused, and so is ".02" with its leading zero. That is why text() must give back the very
    // name that was parsed.
    const std::vector<Case> cases = {
        {"2027-01-04", true, "2027-01-04", 1},   {"2027-01-04.2", true, "2027-01-04", 2},
        {"2027-01-04.12", true, "2027-01-04", 12}, {"2027-01-04.1", false, "", 0},
        {"2027-01-04.02", false, "", 0},          {"2027-13-04", false, "", 0},
        {"2027-01-04.tmp-5", false, "", 0},       {"27-01-04", false, "", 0},
        {"GOLF", false, "", 0},                   {"2027-01-04x", false, "", 0},
    };
    for (const Case& c : cases) {
        const auto parsed = database::parse_backup_name(c.name);
        ASSERT_EQ(parsed.has_value(), c.valid) << c.name;
        if (!parsed) continue;
        EXPECT_EQ(parsed->day, c.day);
        EXPECT_EQ(parsed->serial, c.serial);
        EXPECT_EQ(parsed->text(), c.name);
    }
    EXPECT_EQ(database::backup_day("01-04-2027"), "2027-01-04");
}

TEST(SetBackups, TheBackupsFolderIsBesideTheDataFolder) {
    // "-BACKUPS" goes onto the last folder of the path. Where the set lies in no named folder, a
    // plain BACKUPS takes its place, and "C:GOLF" keeps its drive without gaining a backslash.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"\\TEEWRD\\GOLF", "\\TEEWRD-BACKUPS\\"}, {"DATA\\GOLF", "DATA-BACKUPS\\"},
        {"C:\\GOLF\\CLUB", "C:\\GOLF-BACKUPS\\"}, {"A\\B\\GOLF", "A\\B-BACKUPS\\"},
        {"GOLF", "BACKUPS\\"},                    {"\\GOLF", "\\BACKUPS\\"},
        {"C:GOLF", "C:BACKUPS\\"},
    };
    for (const auto& [base, folder] : cases) EXPECT_EQ(database::default_backups_folder(base), folder) << base;
    // The set's own name is added last, so sets sharing one backups folder stay apart. A folder
    // given without a closing separator gets one in its own style, as the next case shows.
    EXPECT_EQ(database::set_backup_folder("\\TEEWRD-BACKUPS\\", "\\TEEWRD\\GOLF"), "\\TEEWRD-BACKUPS\\GOLF\\");
    EXPECT_EQ(database::set_backup_folder("/media/stick", "\\TEEWRD\\GOLF"), "/media/stick/GOLF/");
}

TEST(SetBackups, SettingsFile) {
    MemoryFileSystem disk;
    disk.make_directory("\\TEEWRD");
    auto settings = database::backup_settings(disk, "\\TEEWRD\\GOLF");
    EXPECT_EQ(settings.folder, "\\TEEWRD-BACKUPS\\");
    EXPECT_EQ(settings.days, 30);
    // 0 months doesn't mean none are kept: the ninety-day test passes 0 and still keeps one for
    // each earlier month.
    EXPECT_EQ(settings.months, 0);
    // Covers a comment, a blank line, both kinds of line end and a folder without its closing
    // backslash.
    disk.write_file("\\TEEWRD\\BACKUP.INI", "; kept on the stick\r\nfolder=E:\\GOLF\r\n\r\ndays=10\nmonths=24\r\n");
    settings = database::backup_settings(disk, "\\TEEWRD\\GOLF");
    EXPECT_EQ(settings.folder, "E:\\GOLF\\");
    EXPECT_EQ(settings.days, 10);
    EXPECT_EQ(settings.months, 24);
    // Each text stands alone in the file, so each must be refused by itself. 0 is an error for
    // days, though it is the default for months.
    for (const char* bad : {"days=0\r\n", "days=x\r\n", "months=-1\r\n", "colour=red\r\n", "days\r\n", "folder=\r\n"}) {
        disk.write_file("\\TEEWRD\\BACKUP.INI", bad);
        try {
            database::backup_settings(disk, "\\TEEWRD\\GOLF");
            ADD_FAILURE() << bad;
        } catch (const IoError& error) {
            EXPECT_EQ(error.code(), code::damaged_file);
            EXPECT_EQ(error.path(), "\\TEEWRD\\BACKUP.INI");
        }
    }
}

// A backup on each of 90 days in a row: the last 30 stay, and one a month before.
TEST(SetBackups, KeepRuleOverNinetyDays) {
    Names names;
    for (int n = 1; n <= 90; ++n) names.push_back(day_of_2027(n));  // January 1st to March 31st
    const Names removed = database::backups_to_remove(names, 30, 0);
    // Kept: March 2nd to 31st (30 days), then the last of February before them
    // (March 1st is March's, which has its 30), the last of February and of January.
    Names kept;
    for (const auto& name : names) {
        if (std::find(removed.begin(), removed.end(), name) == removed.end()) kept.push_back(name);
    }
    // 30 by the days rule, plus January 31st, February 28th and March 1st, each the last of its
    // month before those days. The indexes below rely on this count, so a mismatch ends the test.
    ASSERT_EQ(kept.size(), 33u);
    EXPECT_EQ(kept[0], "2027-01-31");
    EXPECT_EQ(kept[1], "2027-02-28");
    EXPECT_EQ(kept[2], "2027-03-01");
    EXPECT_EQ(kept[3], "2027-03-02");
    EXPECT_EQ(kept.back(), "2027-03-31");
}

TEST(SetBackups, KeepRuleCases) {
    struct Case {
        const char* what;
        Names names;
        int days, months;
        Names removed;
    };
    // In the second case, two days take in three backups, January 2nd having two; January 1st then
    // stays as its month's last before them. Counting backups instead would remove it. With months
    // limited to 2, December and November keep theirs and October goes.
    const std::vector<Case> cases = {
        {"few", {"2027-01-01", "2027-01-02"}, 30, 0, {}},
        {"days count, not backups",
         {"2027-01-01", "2027-01-02", "2027-01-02.2", "2027-01-03"}, 2, 0, {}},
        {"a month's last backup before the days, its second of the day included",
         {"2027-01-01", "2027-01-01.2", "2027-02-01", "2027-02-02"}, 1, 0, {"2027-01-01"}},
        {"months limited",
         {"2026-10-05", "2026-11-05", "2026-12-05", "2027-01-05"}, 1, 2, {"2026-10-05"}},
        {"a year boundary",
         {"2026-12-30", "2026-12-31", "2027-01-01"}, 1, 0, {"2026-12-30"}},
    };
    for (const Case& c : cases) EXPECT_EQ(database::backups_to_remove(c.names, c.days, c.months), c.removed) << c.what;
}

// Each test gets a fresh disk holding the set GOLF. The backups folder isn't there at first; the
// first backup has to make it.
class SetBackupsOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        disk.make_directory("\\TEEWRD");
        disk.write_file("\\TEEWRD\\GOLF.NAM", "name\r\n");
        disk.write_file("\\TEEWRD\\GOLF.SCR", "score\r\n");
        disk.write_file("\\TEEWRD\\GOLF.HLD", "day\r\n");
        // The program's own files beside the set, never copied.
        disk.write_file("\\TEEWRD\\.GOLF.lock", "1\r\n");
        disk.write_file("\\TEEWRD\\.GOLF.commit.lock", "");
        disk.write_file("\\TEEWRD\\.GOLF.SCR.99-1.tmp", "half");
        disk.write_file("\\TEEWRD\\OTHER.NAM", "another set\r\n");
    }

    // Gives the new backup's name, or "none" if nothing was there to copy. Without a keep rule, no
    // old backup is removed.
    std::string backup(const char* day, const database::BackupSettings* keep = nullptr) {
        return database::make_backup(disk, "\\TEEWRD\\GOLF", folder, day, keep).value_or("none");
    }

    MemoryFileSystem disk;
    const std::string folder = "\\TEEWRD-BACKUPS\\GOLF\\";
};

TEST_F(SetBackupsOnDisk, CopiesTheSetsOwnFilesOnly) {
    EXPECT_EQ(backup("2027-01-04"), "2027-01-04");
    // BACKUP.CRC isn't one of the set's files: the backup adds it.
    EXPECT_EQ(disk.list("\\TEEWRD-BACKUPS\\GOLF\\2027-01-04\\*"),
              (Names{"BACKUP.CRC", "GOLF.HLD", "GOLF.NAM", "GOLF.SCR"}));
    disk.write_file("\\TEEWRD\\GOLF.LSD", "history\r\n");
    disk.write_file("\\TEEWRD\\GOLF.RST", "12/01/2026\r\n");
    EXPECT_EQ(backup("2027-01-04"), "2027-01-04.2");
    EXPECT_EQ(disk.list("\\TEEWRD-BACKUPS\\GOLF\\2027-01-04.2\\*"),
              (Names{"BACKUP.CRC", "GOLF.HLD", "GOLF.LSD", "GOLF.NAM", "GOLF.RST", "GOLF.SCR"}));
    EXPECT_EQ(database::list_backups(disk, folder), (Names{"2027-01-04", "2027-01-04.2"}));
    EXPECT_TRUE(database::has_backup_of_day(disk, folder, "2027-01-04"));
    EXPECT_FALSE(database::has_backup_of_day(disk, folder, "2027-01-05"));
}

TEST_F(SetBackupsOnDisk, ASetNotSavedYetHasNoBackup) {
    EXPECT_EQ(database::make_backup(disk, "\\TEEWRD\\NEW", "\\TEEWRD-BACKUPS\\NEW\\", "2027-01-04", nullptr),
              std::nullopt);
    // Not even an empty folder may be left behind.
    EXPECT_FALSE(disk.exists("\\TEEWRD-BACKUPS\\NEW"));
}

TEST_F(SetBackupsOnDisk, AMissingDiskIsAnError) {
    try {
        // Missing backup folders are made elsewhere in these tests, but here \STICK itself is
        // absent, and that must fail rather than be created.
        database::make_backup(disk, "\\TEEWRD\\GOLF", "\\STICK\\BACKUPS\\GOLF\\", "2027-01-04", nullptr);
        FAIL() << "no error";
    } catch (const IoError& error) {
        EXPECT_EQ(error.code(), code::path_not_found);
    }
}

TEST_F(SetBackupsOnDisk, IncompleteFoldersAreNoBackupsAndGoAtTheNextBackup) {
    disk.make_directory("\\TEEWRD-BACKUPS");
    disk.make_directory("\\TEEWRD-BACKUPS\\GOLF");
    // A name with ".tmp-" doesn't parse as a backup's, so a half-made copy is never listed.
    disk.make_directory("\\TEEWRD-BACKUPS\\GOLF\\2027-01-03.tmp-99");
    disk.write_file("\\TEEWRD-BACKUPS\\GOLF\\2027-01-03.tmp-99\\GOLF.NAM", "half");
    EXPECT_TRUE(database::list_backups(disk, folder).empty());
    EXPECT_FALSE(database::has_backup_of_day(disk, folder, "2027-01-03"));
    backup("2027-01-04");
    EXPECT_EQ(disk.list_folders(folder), Names{"2027-01-04"});
}

TEST_F(SetBackupsOnDisk, TheKeepRuleRemovesOldBackups) {
    const database::BackupSettings keep{"", 2, 1};
    for (const char* day : {"2026-11-02", "2026-12-01", "2026-12-20", "2027-01-02", "2027-01-03"}) backup(day, &keep);
    // January 2nd and 3rd are the two days, December 20th the one month's last; December 1st and
    // November 2nd are gone.
    EXPECT_EQ(database::list_backups(disk, folder), (Names{"2026-12-20", "2027-01-02", "2027-01-03"}));
    backup("2027-01-04");  // without a rule (a stick): nothing goes
    EXPECT_EQ(database::list_backups(disk, folder).size(), 4u);
}

TEST_F(SetBackupsOnDisk, PutBackReplacesTheSetAndRemovesWhatTheBackupLacks) {
    backup("2027-01-04");
    disk.write_file("\\TEEWRD\\GOLF.SCR", "later\r\n");
    // Made after the backup. Left in place, this season start would be applied to the older score
    // file.
    disk.write_file("\\TEEWRD\\GOLF.RST", "01/05/2027\r\n");
    const auto contents = database::read_backup(disk, folder, "2027-01-04");
    // Putting back overwrites the set, so the test stops here if the backup did not read well.
    ASSERT_EQ(contents.problem, "");
    database::put_back(disk, "\\TEEWRD\\GOLF", contents);
    EXPECT_EQ(disk.read_file("\\TEEWRD\\GOLF.SCR"), "score\r\n");
    EXPECT_EQ(disk.read_file("\\TEEWRD\\GOLF.NAM"), "name\r\n");
    EXPECT_FALSE(disk.exists("\\TEEWRD\\GOLF.RST"));
    // Another set in the same folder must come through untouched.
    EXPECT_EQ(disk.read_file("\\TEEWRD\\OTHER.NAM"), "another set\r\n");
}

}  // namespace
