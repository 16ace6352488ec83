// A set's files replaced as one unit, under faults: each step of a commit failing
// in turn, the program killed at each step, records left damaged and temporary files
// lost; each time what the recovery of the next load finds.
#include "platform/file_set_commit.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "database/data_files.hpp"
#include "platform/io_error.hpp"
#include "support/faulty_file_system.hpp"
#include "support/memory_file_system.hpp"

namespace teeward {
namespace {

using testing::Crash;
using testing::FaultyFileSystem;
using testing::MemoryFileSystem;
using testing::Operation;
namespace code = platform::code;

// The base path has no extension; the set's files add theirs to it. The record lies in the same
// folder under the set's name with a leading dot, so the listing of hidden files finds it.
const std::string base = "\\TEEWRD\\GOLF";
const std::string record = "\\TEEWRD\\.GOLF.commit";

// The set before and after the save: every file differs.
database::ScoreDatabase set(bool after) {
    database::ScoreDatabase db;
    db.base_path = base;
    db.today_date = "12/21/96";
    db.create_tables(5, 3);
    db.page_heading = "Pine Valley";
    db.default_rating = 70.5f;
    db.default_slope = 113.0f;
    db.handicap_fraction = 0.8f;
    db.name(1) = "Ann";
    db.game(1, 1) = {85, "12/01/96", 70.5f, 113.0f};
    db.highest_player = 1;
    // Were one file alike in both sets, found() could take a half-finished commit for a whole set,
    // so a change here must keep all three files different.
    if (after) {
        db.name(2) = "Bob";
        db.game(2, 1) = {79, "12/21/96", 70.5f, 113.0f};
        db.highest_player = 2;
        db.today_gross = {79, 2};
        db.today_net = {79, 2};
    }
    return db;
}

// The order is name file, score file, day file, and the tables and indexes below count on it. base
// stands above because set() uses it while these are being initialised.
const std::vector<platform::NewFile> old_files = database::data_file_set_files(set(false));
const std::vector<platform::NewFile> new_files = database::data_file_set_files(set(true));

enum class Found { old_set, new_set, mixed };

const char* text(Found found) {
    switch (found) {
        case Found::old_set: return "the old set";
        case Found::new_set: return "the new set";
        case Found::mixed: return "a mixed set";
    }
    return "";
}

// A missing file gives no value rather than an empty string, so it never compares equal to
// expected bytes, even when those are empty.
std::optional<std::string> content(platform::FileSystem& fs, const std::string& path) {
    if (!fs.exists(path)) return std::nullopt;
    return fs.read_file(path);
}

bool holds(platform::FileSystem& fs, const std::vector<platform::NewFile>& files) {
    return std::ranges::all_of(files, [&](const platform::NewFile& f) { return content(fs, f.path) == f.bytes; });
}

Found found(platform::FileSystem& fs) {
    if (holds(fs, old_files)) return Found::old_set;
    if (holds(fs, new_files)) return Found::new_set;
    return Found::mixed;
}

// What the reading through the record gives, before any recovery.
Found found_reading_through(platform::FileSystem& fs) {
    // Unlike found(), this takes the commit record into account, so it can give the new set while
    // the files on the disk are still old or mixed. Call it before start_again, which settles the
    // commit and removes the record.
    auto reads = [&](const std::vector<platform::NewFile>& files) {
        return std::ranges::all_of(
            files, [&](const platform::NewFile& f) { return fs.read_recovered(base, f.path) == f.bytes; });
    };
    if (reads(old_files)) return Found::old_set;
    if (reads(new_files)) return Found::new_set;
    return Found::mixed;
}

std::vector<std::string> hidden_files(MemoryFileSystem& disk) { return disk.list("\\TEEWRD\\.*"); }

MemoryFileSystem old_disk() {
    MemoryFileSystem disk;
    disk.make_directory("\\TEEWRD");
    disk.replace_files(base, old_files);
    return disk;
}

// The next start: its recovery, then the set must load.
void start_again(MemoryFileSystem& disk) {
    // Recovery has to come before the loads: after a kill between two renames, the files are a
    // mixture of old and new until then. A load that throws fails the test.
    disk.recover_files(base);
    database::ScoreDatabase db;
    db.base_path = base;
    db.today_date = "12/21/96";
    database::load_name_file(disk, db);
    database::load_score_file(disk, db);
    database::load_day_file(disk, db);
}

std::int16_t code_of(const std::function<void()>& operation) {
    try {
        operation();
    } catch (const platform::IoError& error) {
        return error.code();
    }
    return 0;
}

// A commit killed at the nth step of a kind: the record is left as the crash left it.
MemoryFileSystem crashed_at(int n, Operation kind) {
    MemoryFileSystem disk = old_disk();
    FaultyFileSystem fs(disk);
    // old_disk() wrote through the plain disk, so its steps are not counted. The first rename puts
    // the record in place, so crashed_at(2, Operation::rename) stops with the commit decided and
    // no file of the set renamed.
    fs.crash_nth(n, kind);
    EXPECT_THROW(fs.replace_files(base, new_files), Crash);
    return disk;
}

TEST(FileSetCommit, EachFailingStepLeavesAWholeSet) {
    struct Case {
        const char* step;
        Operation kind;
        int nth;
        Found left;        // on the disk right after the failure
        bool record_left;  // the commit point was passed
        Found recovered;   // after the next start
    };
    // The rows follow the commit in order: three new contents and the record are written, the
    // record is renamed and flushed, the three files are renamed, then come a flush, the record's
    // removal and a last flush. nth counts within its kind, so the name file's rename is number 2,
    // after the record's. Up to the record's flush a failure leaves the old set; from there on
    // recovery goes forward.
    const Case cases[] = {
        {"the name file's new content", Operation::write, 1, Found::old_set, false, Found::old_set},
        {"the score file's new content", Operation::write, 2, Found::old_set, false, Found::old_set},
        {"the day file's new content", Operation::write, 3, Found::old_set, false, Found::old_set},
        {"the commit record", Operation::write, 4, Found::old_set, false, Found::old_set},
        {"the record's rename into place", Operation::rename, 1, Found::old_set, false, Found::old_set},
        {"the flush of the record: the commit point", Operation::sync, 1, Found::old_set, false, Found::old_set},
        {"the name file's rename", Operation::rename, 2, Found::old_set, true, Found::new_set},
        {"the score file's rename", Operation::rename, 3, Found::mixed, true, Found::new_set},
        {"the day file's rename", Operation::rename, 4, Found::mixed, true, Found::new_set},
        {"the flush after the renames", Operation::sync, 2, Found::new_set, true, Found::new_set},
        {"the record's removal", Operation::remove, 1, Found::new_set, true, Found::new_set},
        {"the last flush", Operation::sync, 3, Found::new_set, false, Found::new_set},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        MemoryFileSystem disk = old_disk();
        FaultyFileSystem fs(disk);
        fs.fail_nth(c.nth, code::disk_full, c.kind);
        EXPECT_EQ(code_of([&] { fs.replace_files(base, new_files); }), code::disk_full);
        EXPECT_EQ(found(disk), c.left) << text(found(disk));
        EXPECT_EQ(disk.exists(record), c.record_left);
        if (!c.record_left) {
            EXPECT_TRUE(hidden_files(disk).empty());  // a failure cleans up before the commit point
        }
        EXPECT_EQ(found_reading_through(disk), c.recovered);

        // The error handler's retry repeats the whole commit.
        MemoryFileSystem retried = disk;
        // The retry works on a copy of the disk with no fault set, so the restart below begins
        // from the same failed state.
        FaultyFileSystem healed(retried);
        healed.replace_files(base, new_files);
        EXPECT_EQ(found(retried), Found::new_set);
        EXPECT_TRUE(hidden_files(retried).empty());

        // Or the program ends there (the user gives up): the next start.
        start_again(disk);
        EXPECT_EQ(found(disk), c.recovered) << text(found(disk));
        EXPECT_TRUE(hidden_files(disk).empty());
    }
}

TEST(FileSetCommit, KilledAtAnyStepTheNextStartFindsTheOldSetOrTheNewOne) {
    int old_sets = 0, new_sets = 0;
    // No kind is given, so n runs through the steps of the whole commit. The loop ends at the
    // first n past the last step, when replace_files returns without a Crash.
    for (int n = 1;; ++n) {
        MemoryFileSystem disk = old_disk();
        FaultyFileSystem fs(disk);
        fs.crash_nth(n);
        try {
            fs.replace_files(base, new_files);
            break;  // the commit has fewer steps
        } catch (const Crash&) {
        }
        SCOPED_TRACE("killed at step " + std::to_string(n));
        const Found read_through = found_reading_through(disk);
        start_again(disk);
        const Found after = found(disk);
        EXPECT_NE(after, Found::mixed);
        EXPECT_EQ(read_through, after) << "the report reads " << text(read_through);
        EXPECT_TRUE(hidden_files(disk).empty());
        // Once a kill at some step has given the new set, a kill at a later one may not give the
        // old: the change happens at a single point.
        if (after == Found::old_set) {
            EXPECT_EQ(new_sets, 0) << "the old set after the commit point";
            ++old_sets;
        } else {
            ++new_sets;
        }
    }
    // Both outcomes must have turned up, or the loop would have tested one side of the commit
    // point alone.
    EXPECT_GT(old_sets, 0);
    EXPECT_GT(new_sets, 0);
}

TEST(FileSetCommit, ADamagedRecordIsRefusedAndLeftAsItIs) {
    const std::string whole = crashed_at(2, Operation::rename).read_file(record);
    struct Case {
        const char* what;
        std::string record;
    };
    // Each damaged record but the empty one is made from a whole one, whose lines end with two
    // characters. The changed byte lies at offset 20, and replace throws if the record is shorter
    // than that.
    const Case cases[] = {
        {"empty", ""},
        {"cut in half", whole.substr(0, whole.size() / 2)},
        {"without its last line end", whole.substr(0, whole.size() - 2)},
        {"a changed byte", std::string(whole).replace(20, 1, "X")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryFileSystem disk = crashed_at(2, Operation::rename);
        disk.write_file(record, c.record);
        EXPECT_EQ(code_of([&] { disk.recover_files(base); }), code::damaged_file);
        EXPECT_EQ(code_of([&] { disk.read_recovered(base, new_files[0].path); }), code::damaged_file);
        EXPECT_EQ(disk.read_file(record), c.record);
        EXPECT_EQ(found(disk), Found::old_set);
        EXPECT_EQ(hidden_files(disk).size(), 4u);  // the record and the three new contents
    }
}

TEST(FileSetCommit, MissingTemporaryFiles) {
    struct Case {
        const char* what;
        int killed_at_rename;  // 2: before the first file's rename, 3: after it
        std::vector<std::size_t> lost;  // the files whose temporary file goes
        Found recovered;                // or refused when mixed
    };
    // Before the first file's rename the old files are all there, so recovery can go back when a
    // new content is lost. After it the old name file is gone; when the new score content is lost
    // too, neither set is whole and recovery refuses.
    const Case cases[] = {
        {"all lost before any rename: rolled back", 2, {0, 1, 2}, Found::old_set},
        {"one lost before any rename: rolled back", 2, {1}, Found::old_set},
        {"the renamed one gone with its rename: rolled forward", 3, {}, Found::new_set},
        {"one lost after a rename: neither set can be had", 3, {1}, Found::mixed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryFileSystem disk = crashed_at(c.killed_at_rename, Operation::rename);
        for (std::size_t lost : c.lost) {
            // A temporary file's name is a dot, the file's name, a dot and an ending, as in
            // .GOLF.SCR.77-1.tmp; the closing dot keeps the prefix from matching a longer
            // extension.
            const std::string prefix = "." + new_files[lost].path.substr(std::string("\\TEEWRD\\").size()) + ".";
            for (const std::string& name : hidden_files(disk)) {
                if (name.starts_with(prefix)) disk.remove_file("\\TEEWRD\\" + name);
            }
        }
        if (c.recovered == Found::mixed) {
            EXPECT_EQ(code_of([&] { disk.recover_files(base); }), code::damaged_file);
            EXPECT_TRUE(disk.exists(record));
        } else {
            EXPECT_EQ(found_reading_through(disk), c.recovered);
            start_again(disk);
            EXPECT_EQ(found(disk), c.recovered) << text(found(disk));
            EXPECT_TRUE(hidden_files(disk).empty());
        }
    }
}

TEST(FileSetCommit, AnInterruptedCommitIsFinishedBeforeTheNextOfTheSameSet) {
    MemoryFileSystem disk = crashed_at(2, Operation::rename);  // committed, nothing renamed yet
    // The name file is left out, so its new content can come only from the interrupted commit.
    std::vector<platform::NewFile> score_and_day(new_files.begin() + 1, new_files.end());
    // The day file differs from the interrupted commit's, which shows that the later commit wins.
    score_and_day[1].bytes = "12/22/96\r\n 32000 \r\n 0 \r\n 32000 \r\n 0 \r\n";
    FaultyFileSystem fs(disk);
    fs.replace_files(base, score_and_day);
    EXPECT_EQ(disk.read_file(new_files[0].path), new_files[0].bytes);  // from the interrupted commit
    EXPECT_TRUE(holds(disk, score_and_day));
    EXPECT_TRUE(hidden_files(disk).empty());
}

TEST(FileSetCommit, TheRecoveryRemovesTheTemporaryFilesOfItsSetAndNoOther) {
    MemoryFileSystem disk = old_disk();
    // The first three belong to GOLF; the second has two dots since the record's own name starts
    // with one. The last has no leading dot and so is not taken for a temporary file, though it
    // carries the set's name.
    for (const char* name : {".GOLF.SCR.77-1.tmp", "..GOLF.commit.77-2.tmp", ".GOLF.NAM.BAK.77-3.tmp",
                             ".CLUB.SCR.77-4.tmp", ".CLUB.commit", ".profile", "GOLF.SCR.77-5.tmp"}) {
        disk.write_file(std::string("\\TEEWRD\\") + name, "left over");
    }
    disk.recover_files(base);
    // Another set's files, its interrupted commit among them, wait for that set's holder.
    EXPECT_EQ(hidden_files(disk), (std::vector<std::string>{".CLUB.commit", ".CLUB.SCR.77-4.tmp", ".profile"}));
    EXPECT_TRUE(disk.exists("\\TEEWRD\\GOLF.SCR.77-5.tmp"));
    EXPECT_EQ(found(disk), Found::old_set);
}

TEST(FileSetCommit, FilesOutsideTheFolderOfTheBasePathAreRefused) {
    MemoryFileSystem disk = old_disk();
    disk.make_directory("\\OTHER");
    FaultyFileSystem fs(disk);
    std::vector<platform::NewFile> files = new_files;
    files.push_back({"\\OTHER\\GOLF.LSD", "x"});
    // One path outside the folder refuses the whole commit, so the files that do lie inside stay
    // old too.
    EXPECT_EQ(code_of([&] { fs.replace_files(base, files); }), code::bad_file_name);
    EXPECT_EQ(found(disk), Found::old_set);
    EXPECT_FALSE(disk.exists("\\OTHER\\GOLF.LSD"));
}

}  // namespace
}  // namespace teeward
