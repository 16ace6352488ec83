/*
 * Runs the backup, backups and restore commands in-process and compares their exit status, both
 * output streams and the files they leave on disk. The fixture gives each test a fresh drive root
 * and a fixed date through environment variables, so that backup names such as 2027-01-04 can be
 * written out in full. A typical test makes a backup, changes the live set or the copy by hand,
 * and then runs a later command that must report, refuse or undo the change. The order inside a
 * test counts, because a second backup on the same day gets another name.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/host_file_system.hpp"
#include "shell/command_line.hpp"
#include "support/command_run.hpp"
#include "support/folder_files.hpp"
#include "support/scoped_env.hpp"
#include "support/temp_folder.hpp"

namespace {

namespace fs = std::filesystem;
using teeward::shell::CommandLine;
using teeward::testing::file_bytes;
using teeward::testing::names_in;
using teeward::testing::ScopedEnv;
using teeward::testing::TempFolder;
// A reference to the function itself, so a braced list of arguments still converts to its
// parameter type.
constexpr auto& run = teeward::testing::run_command;

// The stream is a temporary, closed at the end of the statement, so the command run next sees all
// the bytes. Binary mode keeps "\r\n" as it is on Windows, and an existing file is replaced.
void write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The report tests' set (three players, nine games) copied into a data folder of a
// fresh folder, with the program's own hidden files beside it; the commands run
// with the drive root there.
class BackupCommands : public ::testing::Test {
protected:
    // The initializer of root_env_ reads root.path(), so root must stay declared before it. The
    // date is given month first: 01-04-2027 makes backups named 2027-01-04.
    BackupCommands() : root_env_("TEEWARD_ROOT", root.path().string()), date_env_("TEEWARD_DATE", "01-04-2027") {
        fs::create_directory(data());
        for (const char* ext : {".NAM", ".SCR", ".HLD"}) {
            // Without an error code argument copy_file throws on failure, so a missing source file
            // fails the test here and not in a later comparison.
            fs::copy_file(teeward::testing::club + ext, data() / (std::string("CLUB") + ext));
        }
        // Neither of these two files belongs to the set: a backup must leave them out and a
        // restore must leave the lock file in place.
        write(data() / ".CLUB.lock", "4242\r\n");
        write(data() / ".CLUB.SCR.4242-1.tmp", "half a save");
    }
    fs::path data() const { return root.path() / "TEEWRD"; }
    // Where backups go without --to: a folder beside the data folder, with one folder for each
    // set's name.
    fs::path backups() const { return root.path() / "TEEWRD-BACKUPS" / "CLUB"; }

    TempFolder root;
    ScopedEnv root_env_;
    ScopedEnv date_env_;
};

// With --help the parsed action is still that of the command named, so this shows the three words
// are told apart without touching a file.
TEST_F(BackupCommands, AreCommandsOfTheirOwn) {
    EXPECT_EQ(run({"backup", "--help"}).action, CommandLine::Action::backup);
    EXPECT_EQ(run({"backups", "--help"}).action, CommandLine::Action::backups);
    EXPECT_EQ(run({"restore", "--help"}).action, CommandLine::Action::restore);
    const auto top = run({"--help"});
    // The line ends on both sides pin the whole usage line, its indentation included.
    EXPECT_NE(top.out.find("\n       teeward backup [--to=DIR] BASEPATH\n"), std::string::npos);
    EXPECT_NE(top.out.find("\n       teeward restore [--from=DIR] DATE BASEPATH\n"), std::string::npos);
}

// Status 2 is for a command line that cannot be understood; work that was understood but failed
// gives 1 in the tests below.
TEST_F(BackupCommands, Mistakes) {
    struct Case {
        std::vector<std::string> args;
        const char* first_line;
    };
    // Arguments are taken in order: a lone 2027-01-04 after restore is the date, so what is
    // missing is the base path. The text "yesterday" is refused for its form, before any backup is
    // looked for.
    const std::vector<Case> cases = {
        {{"backup"}, "teeward backup: the base path of the data file set is missing"},
        {{"backup", "--to"}, "teeward backup: --to needs a folder"},
        {{"backups", "--fast", "\\TEEWRD\\CLUB"}, "teeward backups: unexpected argument \"--fast\""},
        {{"restore"}, "teeward restore: the date of the backup is missing"},
        {{"restore", "2027-01-04"}, "teeward restore: the base path of the data file set is missing"},
        {{"restore", "yesterday", "\\TEEWRD\\CLUB"},
         "teeward restore: DATE is a backup's name such as 2027-01-04 or 2027-01-04.2, not \"yesterday\""},
        {{"restore", "2027-01-04", "\\TEEWRD\\CLUB", "x"}, "teeward restore: unexpected argument \"x\""},
    };
    for (const Case& c : cases) {
        const auto result = run(c.args);
        EXPECT_EQ(result.status, 2) << c.first_line;
        EXPECT_EQ(teeward::testing::first_line(result.err), c.first_line);
        EXPECT_EQ(result.out, "");
    }
}

TEST_F(BackupCommands, BackupCopiesTheSetAndListsIt) {
    auto made = run({"backup", "\\TEEWRD\\CLUB"});
    ASSERT_EQ(made.status, 0) << made.err;
    EXPECT_EQ(made.out, "\\TEEWRD-BACKUPS\\CLUB\\2027-01-04\n");
    // The whole list of names is compared, so a copied lock or temporary file would fail here as
    // well as a missing one.
    EXPECT_EQ(names_in(backups() / "2027-01-04"),
              (std::vector<std::string>{"BACKUP.CRC", "CLUB.HLD", "CLUB.NAM", "CLUB.SCR"}));
    EXPECT_EQ(file_bytes(backups() / "2027-01-04" / "CLUB.SCR"), file_bytes(data() / "CLUB.SCR"));
    // Same day, same set: the first backup is not overwritten, the new one gets ".2".
    made = run({"backup", "\\TEEWRD\\CLUB"});
    EXPECT_EQ(made.out, "\\TEEWRD-BACKUPS\\CLUB\\2027-01-04.2\n");

    const auto listed = run({"backups", "\\TEEWRD\\CLUB"});
    EXPECT_EQ(listed.status, 0) << listed.err;
    EXPECT_EQ(listed.out,
              "2027-01-04       3 players      9 games\n"
              "2027-01-04.2     3 players      9 games\n");
}

// The stick is named from the drive root, as a data folder is, so that the test
// is the same on Windows, where a path with a drive letter is from that root.
TEST_F(BackupCommands, BackupToAFolderOfTheUsersChoice) {
    const fs::path stick = root.path() / "stick";
    fs::create_directory(stick);
    const auto made = run({"backup", "--to=\\stick", "\\TEEWRD\\CLUB"});
    ASSERT_EQ(made.status, 0) << made.err;
    EXPECT_EQ(made.out, "\\stick\\CLUB\\2027-01-04\n");
    EXPECT_TRUE(fs::exists(stick / "CLUB" / "2027-01-04" / "BACKUP.CRC"));
    // With a folder chosen, the default place is not created as a side effect.
    EXPECT_FALSE(fs::exists(root.path() / "TEEWRD-BACKUPS"));
    // The option's value may follow as an argument of its own, as here, or after an equals sign,
    // as with --to above.
    const auto listed = run({"backups", "--check", "--from", "\\stick", "\\TEEWRD\\CLUB"});
    EXPECT_EQ(listed.status, 0) << listed.err;
    EXPECT_EQ(listed.out, "2027-01-04       3 players      9 games  whole\n");
    // A stick that is not there.
    const auto missing = run({"backup", "--to=\\gone", "\\TEEWRD\\CLUB"});
    // The folder the user names must exist already; only the folders under it are made.
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "teeward backup: \\gone: path not found (error 76)\n");
    EXPECT_FALSE(fs::exists(root.path() / "gone"));
}

TEST_F(BackupCommands, CheckNamesTheDamagedBackup) {
    run({"backup", "\\TEEWRD\\CLUB"});
    run({"backup", "\\TEEWRD\\CLUB"});
    std::string bytes = file_bytes(backups() / "2027-01-04.2" / "CLUB.SCR");
    // One flipped bit in the middle keeps the file's length, so nothing but the CRC can show the
    // damage.
    bytes[bytes.size() / 2] ^= 1;
    write(backups() / "2027-01-04.2" / "CLUB.SCR", bytes);
    const auto checked = run({"backups", "--check", "\\TEEWRD\\CLUB"});
    // One damaged backup makes the status 1, yet the list is still complete: the good backup is
    // shown as whole and the summary goes to the error stream.
    EXPECT_EQ(checked.status, 1);
    EXPECT_EQ(checked.out,
              "2027-01-04       3 players      9 games  whole\n"
              "2027-01-04.2  damaged: CLUB.SCR does not match its CRC-32\n");
    EXPECT_EQ(checked.err, "teeward backups: 1 backup is damaged in \\TEEWRD-BACKUPS\\CLUB\\: 2027-01-04.2\n");
    // Unchecked, the list does not read the files against their sums.
    EXPECT_EQ(run({"backups", "\\TEEWRD\\CLUB"}).status, 0);
    // Restore checks the sums without being asked to.
    const auto refused = run({"restore", "2027-01-04.2", "\\TEEWRD\\CLUB"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err,
              "teeward restore: \\TEEWRD-BACKUPS\\CLUB\\2027-01-04.2 is damaged: CLUB.SCR does not match its CRC-32\n");
}

TEST_F(BackupCommands, RestoreAndItsUndo) {
    const std::string before = file_bytes(data() / "CLUB.SCR");
    run({"backup", "\\TEEWRD\\CLUB"});
    write(data() / "CLUB.SCR", before + "92\r\n");  // a later change, not a whole set any more
    write(data() / "CLUB.RST", "01/04/2027\r\n");  // a season start made after the backup
    // Moves the day on, so that the copy restore keeps is named 2027-01-05 and not 2027-01-04.2.
    ScopedEnv next_day("TEEWARD_DATE", "01-05-2027");
    const auto restored = run({"restore", "2027-01-04", "\\TEEWRD\\CLUB"});
    ASSERT_EQ(restored.status, 0) << restored.err;
    EXPECT_EQ(restored.out,
              "\\TEEWRD\\CLUB: the backup 2027-01-04 is restored; the set as it was is kept in "
              "\\TEEWRD-BACKUPS\\CLUB\\2027-01-05\n");
    EXPECT_EQ(file_bytes(data() / "CLUB.SCR"), before);
    // The backup has no CLUB.RST, so the restore has to remove the newer one; left there, it would
    // mix two states of the set.
    EXPECT_FALSE(fs::exists(data() / "CLUB.RST"));
    EXPECT_TRUE(fs::exists(data() / ".CLUB.lock"));  // the program's own files stay as they are
    EXPECT_EQ(file_bytes(backups() / "2027-01-05" / "CLUB.SCR"), before + "92\r\n");

    // The kept copy is a backup like the others, so restoring it is the undo. It brings back the
    // odd last line and CLUB.RST byte for byte, and first keeps the current set as 2027-01-05.2.
    const auto undone = run({"restore", "2027-01-05", "\\TEEWRD\\CLUB"});
    ASSERT_EQ(undone.status, 0) << undone.err;
    EXPECT_EQ(file_bytes(data() / "CLUB.SCR"), before + "92\r\n");
    EXPECT_EQ(file_bytes(data() / "CLUB.RST"), "01/04/2027\r\n");
    EXPECT_NE(undone.out.find("kept in \\TEEWRD-BACKUPS\\CLUB\\2027-01-05.2\n"), std::string::npos);

    // The date is well formed, so this is a failure of the work (1) and not a usage mistake (2).
    const auto none = run({"restore", "2026-01-01", "\\TEEWRD\\CLUB"});
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.err, "teeward restore: there is no backup 2026-01-01 in \\TEEWRD-BACKUPS\\CLUB\\\n");
}

// Another program holding the set for changes (a second hold in this process is
// refused as another program's would be).
TEST_F(BackupCommands, RestoreIsRefusedWhileAnotherProgramHoldsTheSet) {
    run({"backup", "\\TEEWRD\\CLUB"});
    const std::string before = file_bytes(data() / "CLUB.SCR");
    write(data() / "CLUB.SCR", before + "92\r\n");
    // From here on fs is this object, which hides the namespace alias of the same name.
    const auto fs = teeward::platform::make_host_file_system();
    auto hold = fs->hold_set("\\TEEWRD\\CLUB");
    // Without the hold the restore below would succeed and prove nothing, so the test stops here.
    ASSERT_TRUE(hold.guard);
    const auto refused = run({"restore", "2027-01-04", "\\TEEWRD\\CLUB"});
    EXPECT_EQ(refused.status, 1);
    // The user part in the middle differs between machines, so just the two ends of the message
    // are compared.
    EXPECT_TRUE(refused.err.starts_with(
        "teeward restore: \\TEEWRD\\CLUB is in use: another program holds it for changes (user "))
        << refused.err;
    EXPECT_TRUE(refused.err.ends_with("); the set is as it was\n")) << refused.err;
    EXPECT_EQ(file_bytes(data() / "CLUB.SCR"), before + "92\r\n");
    // The refusal comes before the current set is kept: no second backup has appeared.
    EXPECT_EQ(names_in(backups()), std::vector<std::string>{"2027-01-04"});
    // A backup only reads the set: it is made while the set is held.
    EXPECT_EQ(run({"backup", "\\TEEWRD\\CLUB"}).status, 0);
    // Dropping the guard releases the hold, and the same restore now goes through.
    hold.guard.reset();
    EXPECT_EQ(run({"restore", "2027-01-04", "\\TEEWRD\\CLUB"}).status, 0);
    EXPECT_EQ(file_bytes(data() / "CLUB.SCR"), before);
}

TEST_F(BackupCommands, NoSetNoBackup) {
    const auto made = run({"backup", "\\TEEWRD\\NONE"});
    EXPECT_EQ(made.status, 1);
    EXPECT_EQ(made.err, "teeward backup: \\TEEWRD\\NONE.NAM: file not found (error 53)\n");
    const auto listed = run({"backups", "\\TEEWRD\\NONE"});
    // Having no backups is not an error: the status is 0, the list is empty and the note goes to
    // the error stream.
    EXPECT_EQ(listed.status, 0);
    EXPECT_EQ(listed.out, "");
    EXPECT_EQ(listed.err, "teeward backups: \\TEEWRD-BACKUPS\\NONE\\: no backup yet\n");
}

}  // namespace
