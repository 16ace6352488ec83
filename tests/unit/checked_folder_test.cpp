/*
 * Tests a folder written together with BACKUP.CRC, a list of each file's size and CRC-32 that
 * carries a sum of its own. write_checked_folder makes the folder, and read_checked_folder gives
 * back the files and a problem text, which is empty when all matches. The disk is in memory, so a
 * test can damage a file or look at what is left after a broken write. FaultyFileSystem wraps that
 * disk and makes its nth operation fail or crash, which takes the write through its steps one at a
 * time.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/checked_folder.hpp"
#include "platform/crc32.hpp"
#include "platform/io_error.hpp"
#include "support/faulty_file_system.hpp"
#include "support/memory_file_system.hpp"

namespace {

using teeward::platform::IoError;
using teeward::platform::NewFile;
using teeward::testing::Crash;
using teeward::testing::FaultyFileSystem;
using teeward::testing::MemoryFileSystem;
using teeward::testing::Operation;
namespace platform = teeward::platform;
namespace code = teeward::platform::code;

// The empty file is there on purpose: it must be listed and read back like the others. GOLF.SCR is
// 7 bytes long, which a message below repeats.
const std::vector<NewFile> files = {{"GOLF.NAM", " 2 \r\nAnn\r\n"}, {"GOLF.SCR", "86\r\n1\r\n"}, {"GOLF.LSD", ""}};

// The parent folder is made here, before write_checked_folder is called with it.
MemoryFileSystem with_parent() {
    MemoryFileSystem disk;
    disk.make_directory("\\B");
    return disk;
}

TEST(CheckedFolder, HoldsTheFilesAndTheirCrcs) {
    MemoryFileSystem disk = with_parent();
    platform::write_checked_folder(disk, "\\B\\", "2027-01-04", files);
    // The exact list also shows that no temporary folder is left after a successful write.
    EXPECT_EQ(disk.list_folders("\\B\\"), std::vector<std::string>{"2027-01-04"});
    const auto list = platform::parse_check_list(disk.read_file("\\B\\2027-01-04\\BACKUP.CRC"));
    ASSERT_TRUE(list);
    // Three entries for three files: the list does not name itself.
    ASSERT_EQ(list->size(), 3u);
    EXPECT_EQ((*list)[0].name, "GOLF.NAM");
    EXPECT_EQ((*list)[0].size, files[0].bytes.size());
    EXPECT_EQ((*list)[0].crc, platform::crc32(files[0].bytes));
    const auto contents = platform::read_checked_folder(disk, "\\B\\2027-01-04\\");
    EXPECT_EQ(contents.problem, "");
    ASSERT_EQ(contents.files.size(), 3u);
    EXPECT_EQ(contents.files[1].bytes, files[1].bytes);
    EXPECT_TRUE(platform::has_check_list(disk, "\\B\\2027-01-04\\"));
}

TEST(CheckedFolder, ListTextIsAsDocumented) {
    const std::string text = platform::check_list_text({{"GOLF.NAM", 4, 0x0A0B0C0D}});
    EXPECT_TRUE(text.starts_with("teeward checked folder 1\r\n0A0B0C0D 4 GOLF.NAM\r\nend "));
    EXPECT_TRUE(text.ends_with("\r\n"));
    // The end line's sum depends on the text, but it has eight digits whatever its value, so the
    // length can be compared with any sum in its place.
    EXPECT_EQ(text.size(), std::string("teeward checked folder 1\r\n0A0B0C0D 4 GOLF.NAM\r\nend 01234567\r\n").size());
    // A name with blanks stays whole.
    const auto back = platform::parse_check_list(platform::check_list_text({{"MY GOLF.NAM", 0, 0}}));
    ASSERT_TRUE(back);
    EXPECT_EQ((*back)[0].name, "MY GOLF.NAM");
}

// The body of a list with its end line summed as a writer would sum it.
std::string summed(const std::string& body) {
    // The text is 14 characters and the terminating null, so 16 are enough.
    char end[16];
    std::snprintf(end, sizeof end, "end %08X\r\n", static_cast<unsigned>(platform::crc32(body)));
    return body + end;
}

TEST(CheckedFolder, RefusesListsNotAsWritten) {
    const std::string good = platform::check_list_text({{"GOLF.NAM", 4, 0x0A0B0C0D}});
    // Shows that summed makes the same end line as the real writer. Without this, the bad lists
    // below might be refused for their sum and not for the fault in their body.
    ASSERT_EQ(good, summed("teeward checked folder 1\r\n0A0B0C0D 4 GOLF.NAM\r\n"));
    std::string changed = good;
    // The first line is 24 characters and its line end 2, so index 26 is the first digit of the
    // CRC. The new character is a valid digit too, which leaves the sum as the one thing that is
    // wrong.
    changed[26] = '1';  // a digit of the CRC, which the end line no longer sums
    const std::vector<std::string> bad = {
        "",
        good.substr(0, good.size() - 2),  // no line end at the end
        changed,
        summed("teeward checked folder 2\r\n"),
        summed("teeward checked folder 1\r\n0A0B0C0D 4\r\n"),            // no name
        summed("teeward checked folder 1\r\n0A0B0C0 4 GOLF.NAM\r\n"),    // seven digits
        summed("teeward checked folder 1\r\nXA0B0C0D 4 GOLF.NAM\r\n"),   // no hexadecimal
        summed("teeward checked folder 1\r\n0A0B0C0D -4 GOLF.NAM\r\n"),  // no size
    };
    for (const std::string& text : bad) EXPECT_FALSE(platform::parse_check_list(text)) << text;
    // A list without files is valid, so its sum and first line are enough.
    EXPECT_TRUE(platform::parse_check_list(summed("teeward checked folder 1\r\n")));  // an empty folder
}

TEST(CheckedFolder, NamesWhatIsDamaged) {
    struct Case {
        const char* what;
        void (*damage)(MemoryFileSystem&);
        const char* problem;
    };
    // The changed byte keeps the length, so it is found by its CRC; the shorter file is reported
    // by its size, though its CRC differs as well. A damaged list is told apart from a missing
    // one.
    const std::vector<Case> cases = {
        {"a changed byte", [](MemoryFileSystem& d) { d.write_file("\\B\\D\\GOLF.SCR", "87\r\n1\r\n"); },
         "GOLF.SCR does not match its CRC-32"},
        {"a shorter file", [](MemoryFileSystem& d) { d.write_file("\\B\\D\\GOLF.SCR", "8"); },
         "GOLF.SCR has 1 bytes, not 7"},
        {"a missing file", [](MemoryFileSystem& d) { d.remove_file("\\B\\D\\GOLF.NAM"); }, "GOLF.NAM is missing"},
        {"no list", [](MemoryFileSystem& d) { d.remove_file("\\B\\D\\BACKUP.CRC"); }, "it has no BACKUP.CRC"},
        {"a damaged list", [](MemoryFileSystem& d) { d.write_file("\\B\\D\\BACKUP.CRC", "x\r\n"); },
         "BACKUP.CRC is damaged"},
    };
    for (const Case& c : cases) {
        MemoryFileSystem disk = with_parent();
        platform::write_checked_folder(disk, "\\B\\", "D", files);
        c.damage(disk);
        EXPECT_EQ(platform::read_checked_folder(disk, "\\B\\D\\").problem, c.problem) << c.what;
    }
}

TEST(CheckedFolder, AnExistingFolderIsRefused) {
    MemoryFileSystem disk = with_parent();
    platform::write_checked_folder(disk, "\\B\\", "D", files);
    try {
        // Other contents than the first time, so an overwritten or mixed folder would show in the
        // count of files below.
        platform::write_checked_folder(disk, "\\B\\", "D", {{"X", "y"}});
        FAIL() << "no error";
    } catch (const IoError& error) {
        EXPECT_EQ(error.code(), code::path_file_access);
    }
    EXPECT_EQ(platform::read_checked_folder(disk, "\\B\\D\\").files.size(), 3u);
}

// A failure at any step leaves no folder behind, under either name.
TEST(CheckedFolder, AFailureLeavesNothing) {
    // Where n is beyond the last operation of the write nothing fails, and the folder must then be
    // whole; the two branches below cover both outcomes.
    for (int n = 1; n <= 12; ++n) {
        MemoryFileSystem disk = with_parent();
        FaultyFileSystem fs(disk);
        fs.fail_nth(n, code::disk_full);
        bool failed = false;
        try {
            platform::write_checked_folder(fs, "\\B\\", "D", files);
        } catch (const IoError& error) {
            failed = true;
            EXPECT_EQ(error.code(), code::disk_full);
        }
        if (failed) {
            // The check reads the disk underneath and not the failing wrapper, so it sees what is
            // really left.
            EXPECT_TRUE(disk.list_folders("\\B\\").empty()) << "failure at operation " << n;
        } else {
            EXPECT_EQ(platform::read_checked_folder(disk, "\\B\\D\\").problem, "") << n;
        }
    }
}

// A crash at any step leaves the whole folder or a temporary one, which is never
// taken for the folder and which the next clean-up removes.
TEST(CheckedFolder, ACrashLeavesTheWholeFolderOrATemporaryOne) {
    for (int n = 1; n <= 12; ++n) {
        MemoryFileSystem disk = with_parent();
        FaultyFileSystem fs(disk);
        // A crash is thrown as a type of its own and not as an IoError, and the state on the disk
        // is then examined as the next start would find it.
        fs.crash_nth(n);
        try {
            platform::write_checked_folder(fs, "\\B\\", "D", files);
        } catch (const Crash&) {
        }
        for (const std::string& name : disk.list_folders("\\B\\")) {
            if (name == "D") {
                // Once the folder has its final name it must be complete, whichever step was the
                // last.
                EXPECT_EQ(platform::read_checked_folder(disk, "\\B\\D\\").problem, "") << n;
            } else {
                const auto temporary = platform::parse_temporary_folder(name);
                ASSERT_TRUE(temporary) << name;
                EXPECT_EQ(temporary->name, "D");
            }
        }
        // The clean-up gets the plain disk, as in a later run. It must remove the temporary folder
        // and leave a finished D alone.
        platform::remove_left_over_folders(disk, "\\B\\");
        for (const std::string& name : disk.list_folders("\\B\\")) EXPECT_EQ(name, "D") << n;
    }
}

TEST(CheckedFolder, TemporaryNames) {
    EXPECT_EQ(platform::temporary_folder_name("2027-01-04", 812), "2027-01-04.tmp-812");
    // The name has a dot of its own, so the split must be at ".tmp-" and not at the first dot.
    const auto parsed = platform::parse_temporary_folder("2027-01-04.2.tmp-812");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->name, "2027-01-04.2");
    EXPECT_EQ(parsed->writer, 812);
    EXPECT_EQ(platform::parse_temporary_folder(platform::temporary_folder_name("2027-01-04", 4294967295))->writer,
              4294967295);  // a Windows process id beyond 2^31
    // No suffix, no name before it, no number after it, and a number that is none.
    for (const char* other : {"2027-01-04", ".tmp-1", "2027-01-04.tmp-", "2027-01-04.tmp-x"}) {
        EXPECT_FALSE(platform::parse_temporary_folder(other)) << other;
    }
}

}  // namespace
