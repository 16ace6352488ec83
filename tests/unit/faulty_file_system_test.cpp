// The fault seam other tests use: failures come where they are asked for, and a
// failed operation never reaches the file system behind.
#include "support/faulty_file_system.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "support/memory_file_system.hpp"

namespace {

using teeward::platform::IoError;
using teeward::testing::FaultyFileSystem;
using teeward::testing::MemoryFileSystem;
using teeward::testing::Operation;
namespace code = teeward::platform::code;

// Turns the outcome into a number that can be compared: the error's code, or 0 when nothing was
// thrown. Exceptions other than IoError pass through.
std::int16_t code_of(const std::function<void()>& operation) {
    try {
        operation();
    } catch (const IoError& error) {
        return error.code();
    }
    return 0;
}

TEST(FaultyFileSystem, FailsTheNthOperationOnceWithoutTouchingTheDisk) {
    MemoryFileSystem disk;
    FaultyFileSystem fs(disk);
    disk.write_file("GOLF.SCR", "old");
    // The count runs over calls made through fs: the read is the first and the write the second.
    // The direct write to disk above is not seen.
    fs.fail_nth(2, code::disk_full);
    EXPECT_EQ(fs.read_file("GOLF.SCR"), "old");
    EXPECT_EQ(code_of([&] { fs.write_file("GOLF.SCR", "new"); }), code::disk_full);
    EXPECT_EQ(disk.read_file("GOLF.SCR"), "old");
    fs.write_file("GOLF.SCR", "new");  // the retry
    EXPECT_EQ(disk.read_file("GOLF.SCR"), "new");
    // Read, failed write and retry: a failed operation counts too, while the direct calls on disk
    // do not.
    EXPECT_EQ(fs.operation_count(), 3);
}

TEST(FaultyFileSystem, FailsOperationsOfOneKindOnAPathSuffix) {
    MemoryFileSystem disk;
    FaultyFileSystem fs(disk);
    // The last argument limits the fault to two failures. The suffix is compared without regard to
    // case, so ".scr" catches GOLF.SCR.
    fs.fail_path(".scr", code::permission_denied, Operation::write, 2);
    // This path has another suffix, so it succeeds and uses up neither of the two failures.
    fs.write_file("\\TEEWRD.NAM", "names");
    try {
        fs.write_file("GOLF.SCR", "x");
        FAIL() << "the first write of GOLF.SCR succeeded";
    } catch (const IoError& error) {
        EXPECT_EQ(error.code(), code::permission_denied);
        EXPECT_EQ(error.path(), "GOLF.SCR");
    }
    EXPECT_EQ(code_of([&] { fs.write_file("GOLF.SCR", "x"); }), code::permission_denied);
    EXPECT_EQ(code_of([&] { fs.read_file("GOLF.SCR"); }), code::file_not_found);  // reads pass through
    EXPECT_EQ(code_of([&] { fs.write_file("GOLF.SCR", "x"); }), 0);
}

TEST(FaultyFileSystem, MatchesEitherPathOfARenameAndHeals) {
    MemoryFileSystem disk;
    FaultyFileSystem fs(disk);
    disk.write_file("GOLF.TEM", "history");
    // With no kind and no limit given, the fault hits the rename and later the exists call as
    // well, until heal.
    fs.fail_path(".LSD", code::device_io);
    // Counts list calls alone; the rename before it does not use up the first place.
    fs.fail_nth(1, code::out_of_memory, Operation::list);
    EXPECT_EQ(code_of([&] { fs.rename_file("GOLF.TEM", "GOLF.LSD"); }), code::device_io);
    EXPECT_TRUE(disk.exists("GOLF.TEM"));
    EXPECT_EQ(code_of([&] { fs.list("*.SCR"); }), code::out_of_memory);
    EXPECT_EQ(code_of([&] { fs.exists("GOLF.LSD"); }), code::device_io);
    fs.heal();
    fs.rename_file("GOLF.TEM", "GOLF.LSD");
    EXPECT_EQ(disk.read_file("GOLF.LSD"), "history");
}

TEST(FaultyFileSystem, EveryMatchingFaultCountsTheOperation) {
    MemoryFileSystem disk;
    FaultyFileSystem fs(disk);
    fs.fail_nth(1, code::disk_full);
    fs.fail_nth(2, code::device_io);
    EXPECT_EQ(code_of([&] { fs.exists("A"); }), code::disk_full);
    // The second fault also counted the call that the first one failed. Had it not, device_io
    // would come one call later.
    EXPECT_EQ(code_of([&] { fs.exists("A"); }), code::device_io);
    EXPECT_EQ(code_of([&] { fs.exists("A"); }), 0);
}

// Each step of a commit is one operation; a crash stops it there with no clean-up.
TEST(FaultyFileSystem, ACrashEndsACommitAtItsStepAndCleansNothingUp) {
    MemoryFileSystem disk;
    disk.make_directory("\\D");
    FaultyFileSystem fs(disk);
    // The crash waits for the score file's write, so the name file's new content is already on the
    // disk by then.
    fs.crash_nth(1, Operation::write, ".SCR");
    EXPECT_THROW(fs.replace_files("\\D\\GOLF", {{"\\D\\GOLF.NAM", "names"}, {"\\D\\GOLF.SCR", "scores"}}),
                 teeward::testing::Crash);
    const auto left = disk.list("\\D\\*.*");
    ASSERT_EQ(left.size(), 1u);  // the name file's new content, never removed
    EXPECT_TRUE(left[0].starts_with(".GOLF.NAM."));

    fs.heal();
    // The first sync makes the commit record durable and the second follows the renames. Failing
    // the second therefore leaves the new files in place and the record not yet removed.
    fs.fail_nth(2, code::disk_full, Operation::sync);
    EXPECT_EQ(code_of([&] {
                  fs.replace_files("\\D\\GOLF", {{"\\D\\GOLF.NAM", "names"}, {"\\D\\GOLF.SCR", "scores"}});
              }),
              code::disk_full);
    EXPECT_EQ(disk.read_file("\\D\\GOLF.SCR"), "scores");  // the flush after the renames failed
    EXPECT_TRUE(disk.exists("\\D\\.GOLF.commit"));
}

}  // namespace
