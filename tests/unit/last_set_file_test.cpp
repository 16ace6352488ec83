// The set chosen last, kept in a file of its own beside TEEWRD.INI.
#include "shell/last_set_file.hpp"

#include <gtest/gtest.h>

#include "support/memory_file_system.hpp"

namespace teeward::shell {
namespace {

// Each test starts from an empty file system in memory and checks what reading gives: the name on
// the file's first line, or nothing. A name counts only if its line is ended, so "CLUB2\n" gives
// CLUB2 while "SUND" gives nothing. A missing file, and a write that cannot be done, must pass
// without an error.
TEST(LastSetFile, AFileThatHoldsNoValidNameIsIgnored) {
    struct Case {
        const char* what;
        std::string bytes;
        std::optional<std::string> read;
    };
    const Case cases[] = {
        {"a name and its line end", "SUNDAY\r\n", "SUNDAY"},
        {"a line end alone of LF", "CLUB2\n", "CLUB2"},
        {"what follows the first line", "GOLF\r\nSUNDAY\r\n", "GOLF"},
        {"a line not written whole", "SUND", std::nullopt},
        {"an empty file", "", std::nullopt},
        {"an empty line", "\r\n", std::nullopt},
        {"a name too long", "SATURDAYS\r\n", std::nullopt},
        {"a name with an extension", "GOLF.SCR\r\n", std::nullopt},
        {"a name with a blank", "MY GOLF\r\n", std::nullopt},
        {"a control character", "GO\x01LF\r\n", std::nullopt},
    };
    for (const Case& c : cases) {
        testing::MemoryFileSystem fs;
        fs.write_file(last_set_file_name, c.bytes);
        EXPECT_EQ(read_last_set(fs), c.read) << c.what;
    }
}

TEST(LastSetFile, NoFileIsNoName) {
    testing::MemoryFileSystem fs;
    EXPECT_EQ(read_last_set(fs), std::nullopt);
}

TEST(LastSetFile, TheNameIsWrittenAsOneLine) {
    testing::MemoryFileSystem fs;
    remember_last_set(fs, "SUNDAY");
    EXPECT_EQ(fs.read_file(last_set_file_name), "SUNDAY\r\n");
    // The second write has to replace the first: if it were added at the end, the first line would
    // still give SUNDAY.
    remember_last_set(fs, "GOLF");
    EXPECT_EQ(read_last_set(fs), "GOLF");
}

TEST(LastSetFile, AFailedWriteChangesNothingAndIsNotReported) {
    testing::MemoryFileSystem fs;
    fs.make_directory(last_set_file_name);  // a folder where the file would go
    EXPECT_NO_THROW(remember_last_set(fs, "SUNDAY"));
    EXPECT_TRUE(fs.is_directory(last_set_file_name));
    // The folder still stands under the file's name, and reading must treat that like a missing
    // file.
    EXPECT_EQ(read_last_set(fs), std::nullopt);
}

}  // namespace
}  // namespace teeward::shell
