// What every file system of the program does, checked on the host's and on the
// in-memory one used by other tests, so that the two cannot drift apart.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include "platform/host_file_system.hpp"
#include "platform/io_error.hpp"
#include "support/memory_file_system.hpp"
#include "support/scoped_env.hpp"
#include "support/temp_folder.hpp"

namespace {

using teeward::platform::FileSystem;
using teeward::platform::IoError;
namespace code = teeward::platform::code;

// Runs each test once for every name given at the end of the file. SetUp turns the name into a
// file system, and the tests use it through the common interface alone, so both must give the same
// bytes, names and error codes.
class FileSystemContract : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        // The host's file system works in a temporary folder that is made the current directory
        // first, so program paths in the tests lead there and not to real files.
        if (std::string(GetParam()) == "host") {
            folder_.emplace();
            cwd_.emplace(folder_->path());
#ifdef _WIN32
            // The drive root of Windows is the real one: the test's folder stands in.
            root_.emplace("TEEWARD_ROOT", folder_->path().string());
#endif
            fs_ = teeward::platform::make_host_file_system();
        } else {
            fs_ = std::make_unique<teeward::testing::MemoryFileSystem>();
        }
        // Each test starts with this folder present and empty; several tests count its entries.
        fs_->make_directory("\\TEEWRD");
    }

    // Gives the code of an IoError or 0 when the operation succeeds; other exceptions pass through
    // and fail the test.
    std::int16_t code_of(const std::function<void()>& operation) {
        try {
            operation();
        } catch (const IoError& error) {
            return error.code();
        }
        return 0;
    }

    // Made before SetUp runs and destroyed after root_, which uses the same variable on Windows,
    // so the two settings nest.
    teeward::testing::ScopedEnv no_root_{"TEEWARD_ROOT", std::nullopt};
    std::optional<teeward::testing::ScopedEnv> root_;
    std::optional<teeward::testing::TempFolder> folder_;
    // Declared after folder_ because members are destroyed in reverse order: the current directory
    // is given up before the folder it points to.
    std::optional<teeward::testing::CurrentDirectory> cwd_;
    std::unique_ptr<FileSystem> fs_;
};

TEST_P(FileSystemContract, KeepsEveryByteOfAFile) {
    // The length of 14 reaches up to and including the NUL, which would otherwise end the string.
    // CR LF, 0x1A and NUL are bytes that a text-mode file might translate or stop at.
    const std::string bytes("  30 \r\nAnn\r\n\x1A\0\xE9\r\n", 14);
    fs_->write_file("\\TEEWRD\\GOLF.NAM", bytes);
    EXPECT_EQ(fs_->read_file("\\TEEWRD\\GOLF.NAM"), bytes);
    EXPECT_EQ(fs_->size_creating("\\TEEWRD\\GOLF.NAM"), bytes.size());
    // The shorter content must replace the longer one completely, with no old tail left behind it.
    fs_->write_file("\\TEEWRD\\GOLF.NAM", "short\r\n");
    EXPECT_EQ(fs_->read_file("\\TEEWRD\\GOLF.NAM"), "short\r\n");
}

// Everything a source gives, a few bytes at a time.
std::string all_of(teeward::platform::ByteSource& source) {
    std::string bytes;
    // Five bytes is far less than a file's usual buffer, so the source has to keep its place over
    // many calls. A read of 0 bytes means the end.
    char piece[5];
    while (const std::size_t n = source.read(piece, sizeof piece)) bytes.append(piece, n);
    return bytes;
}

TEST_P(FileSystemContract, InPiecesAFileIsTheSameBytes) {
    std::string bytes("  30 \r\nAnn\r\n\x1A\0\xE9\r\n", 14);
    // The pattern repeats every 251 bytes, which does not line up with buffers of a power of two,
    // so a block repeated or skipped shows as a difference. The 20014 bytes take at least 4003
    // reads.
    for (int i = 0; i < 20000; ++i) bytes += static_cast<char>(i % 251);
    fs_->write_file("\\TEEWRD\\GOLF.SCR", bytes);
    EXPECT_EQ(all_of(*fs_->open_file("\\TEEWRD\\GOLF.SCR")), bytes);
    // With no interrupted save, opening through the recovery gives the plain file.
    EXPECT_EQ(all_of(*fs_->open_recovered("\\TEEWRD\\GOLF", "\\TEEWRD\\GOLF.SCR")), bytes);
    // Opens and reads to the end in one operation, since a file system may report a failure at
    // either point; opening a folder, for example, can succeed on some hosts and fail at the first
    // read.
    const auto read_in_pieces = [&](std::string_view path) { all_of(*fs_->open_file(path)); };
    EXPECT_EQ(code_of([&] { read_in_pieces("\\TEEWRD\\CLUB.SCR"); }), code::file_not_found);
    EXPECT_EQ(code_of([&] { read_in_pieces("\\GONE\\GOLF.SCR"); }), code::path_not_found);
    EXPECT_EQ(code_of([&] { read_in_pieces("\\TEEWRD"); }), code::path_file_access);
}

TEST_P(FileSystemContract, DriveRootAndCurrentDirectoryAreOneFolderByDefault) {
    fs_->write_file("C:\\TEEWRD\\GOLF.SCR", "x");
    EXPECT_EQ(fs_->read_file("TEEWRD\\GOLF.SCR"), "x");
    EXPECT_EQ(fs_->read_file("\\TEEWRD\\GOLF.SCR"), "x");
}

TEST_P(FileSystemContract, FindsNamesWhateverTheirCaseAndKeepsTheirName) {
    fs_->write_file("\\TEEWRD\\GOLF.SCR", "old");
    EXPECT_EQ(fs_->read_file("c:\\teewrd\\golf.scr"), "old");
    EXPECT_TRUE(fs_->exists("\\Teewrd\\Golf.Scr"));
    // Writing in another case must reach the existing file. On a host that tells case apart, a
    // direct write would make a second file, which the listings below would show.
    fs_->write_file("\\teewrd\\golf.scr", "new");
    EXPECT_EQ(fs_->list("\\TEEWRD\\*.SCR"), std::vector<std::string>{"GOLF.SCR"});
    EXPECT_EQ(fs_->read_file("\\TEEWRD\\GOLF.SCR"), "new");
    EXPECT_EQ(fs_->size_creating("\\TEEWRD\\golf.SCR"), 3u);
    EXPECT_EQ(fs_->list("\\TEEWRD\\*.*").size(), 1u);
}

TEST_P(FileSystemContract, SizeCreatingMakesAnEmptyFile) {
    // Asking for the size of a missing file gives 0 and leaves an empty file behind; the next two
    // checks prove that it exists.
    EXPECT_EQ(fs_->size_creating("\\TEEWRD\\GOLF.LSD"), 0u);
    EXPECT_TRUE(fs_->exists("\\TEEWRD\\GOLF.LSD"));
    EXPECT_EQ(fs_->read_file("\\TEEWRD\\GOLF.LSD"), "");
}

TEST_P(FileSystemContract, RenameReplacesTheTargetAndRemoveDeletes) {
    fs_->write_file("\\TEEWRD\\GOLF.LSD", "old history");
    fs_->write_file("\\TEEWRD\\GOLF.TEM", "new history");
    // The target exists already and is replaced, not refused.
    fs_->rename_file("\\TEEWRD\\GOLF.TEM", "\\TEEWRD\\GOLF.LSD");
    EXPECT_EQ(fs_->read_file("\\TEEWRD\\GOLF.LSD"), "new history");
    EXPECT_FALSE(fs_->exists("\\TEEWRD\\GOLF.TEM"));
    fs_->remove_file("\\TEEWRD\\GOLF.LSD");
    EXPECT_FALSE(fs_->exists("\\TEEWRD\\GOLF.LSD"));
}

TEST_P(FileSystemContract, ListsMatchingFilesSortedByName) {
    for (const char* name : {"ZETA.SCR", "club2.scr", "Alpha.SCR", "GOLF.SCR", "GOLF.NAM", "GOLF.SCR.BAK"}) {
        fs_->write_file(std::string("\\TEEWRD\\") + name, "x");
    }
    // The folder's name matches the pattern, but listings hold files alone.
    fs_->make_directory("\\TEEWRD\\OLD.SCR");
    const std::vector<std::string> all{"Alpha.SCR", "club2.scr", "GOLF.SCR", "ZETA.SCR"};
    EXPECT_EQ(fs_->list("\\TEEWRD\\*.SCR"), all);
    EXPECT_EQ(fs_->list("c:\\teewrd\\*.scr"), all);
    EXPECT_EQ(fs_->list("\\TEEWRD\\G*.SCR"), std::vector<std::string>{"GOLF.SCR"});
    EXPECT_EQ(fs_->list("\\TEEWRD\\?LUB?.SCR"), std::vector<std::string>{"club2.scr"});
    // A missing folder gives an empty list, where reading or writing in it fails with
    // path_not_found.
    EXPECT_TRUE(fs_->list("\\NOWHERE\\*.SCR").empty());
}

TEST_P(FileSystemContract, FailuresCarryTheProgramsCodes) {
    fs_->write_file("\\TEEWRD\\GOLF.NAM", "x");
    struct Case {
        const char* what;
        std::function<void(FileSystem&)> operation;
        std::int16_t code;
    };
    // The codes follow one scheme: a missing file in an existing folder is file_not_found, a
    // missing folder is path_not_found, a folder where a file is needed or a name already taken is
    // path_file_access, and a forbidden character is bad_file_name.
    const Case cases[] = {
        {"read a missing file", [](FileSystem& fs) { fs.read_file("\\TEEWRD\\CLUB.NAM"); }, code::file_not_found},
        {"read in a missing folder", [](FileSystem& fs) { fs.read_file("\\GONE\\GOLF.NAM"); }, code::path_not_found},
        {"read a folder", [](FileSystem& fs) { fs.read_file("\\TEEWRD"); }, code::path_file_access},
        {"write in a missing folder", [](FileSystem& fs) { fs.write_file("\\GONE\\GOLF.NAM", "x"); },
         code::path_not_found},
        {"write over a folder", [](FileSystem& fs) { fs.write_file("\\TEEWRD", "x"); }, code::path_file_access},
        {"create an existing folder", [](FileSystem& fs) { fs.make_directory("\\TEEWRD"); }, code::path_file_access},
        {"create it in another case", [](FileSystem& fs) { fs.make_directory("\\teewrd"); }, code::path_file_access},
        {"create the drive root", [](FileSystem& fs) { fs.make_directory("C:"); }, code::path_file_access},
        {"create in a missing folder", [](FileSystem& fs) { fs.make_directory("\\GONE\\SUB"); },
         code::path_not_found},
        {"remove a missing file", [](FileSystem& fs) { fs.remove_file("\\TEEWRD\\CLUB.NAM"); },
         code::file_not_found},
        {"rename a missing file", [](FileSystem& fs) { fs.rename_file("\\TEEWRD\\GOLF.TEM", "\\TEEWRD\\GOLF.LSD"); },
         code::file_not_found},
        {"rename into a missing folder", [](FileSystem& fs) { fs.rename_file("\\TEEWRD\\GOLF.NAM", "\\GONE\\G.NAM"); },
         code::path_not_found},
        {"size in a missing folder", [](FileSystem& fs) { fs.size_creating("\\GONE\\GOLF.LSD"); },
         code::path_not_found},
        {"a name with *", [](FileSystem& fs) { fs.read_file("\\TEEWRD\\GO*F.NAM"); }, code::bad_file_name},
        {"a name with ?", [](FileSystem& fs) { fs.write_file("\\TEEWRD\\GO?F.NAM", "x"); }, code::bad_file_name},
        {"a name with a colon", [](FileSystem& fs) { fs.size_creating("\\TEEWRD\\A:B.LSD"); }, code::bad_file_name},
        {"a name with a NUL", [](FileSystem& fs) { fs.write_file(std::string("\\TEEWRD\\A\0B", 10), "x"); },
         code::bad_file_name},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(code_of([&] { c.operation(*fs_); }), c.code) << c.what;
    }
    // The failed operations, among them a rename of this very file, must leave it as it was.
    EXPECT_EQ(fs_->read_file("\\TEEWRD\\GOLF.NAM"), "x");
}

TEST_P(FileSystemContract, AFailureNamesTheProgramPath) {
    try {
        fs_->read_file("\\GONE\\GOLF.NAM");
        FAIL() << "reading a file in a missing folder succeeded";
    } catch (const IoError& error) {
        // The path is the one the caller passed, with its backslashes, and not the host path it
        // was turned into.
        EXPECT_EQ(error.path(), "\\GONE\\GOLF.NAM");
    }
}

TEST_P(FileSystemContract, ReplacesFilesTogetherKeepingTheirNames) {
    fs_->write_file("\\TEEWRD\\golf.scr", "old scores");
    // The score file exists in lower case and keeps that name although the call spells it in
    // capitals; the new name file takes the spelling of the call.
    fs_->replace_files("\\TEEWRD\\GOLF", {{"\\TEEWRD\\GOLF.NAM", "names"}, {"\\TEEWRD\\GOLF.SCR", "scores"}});
    EXPECT_EQ(fs_->read_file("\\TEEWRD\\GOLF.NAM"), "names");
    EXPECT_EQ(fs_->read_file("\\TEEWRD\\GOLF.SCR"), "scores");
    EXPECT_EQ(fs_->list("\\TEEWRD\\*.*"), (std::vector<std::string>{"GOLF.NAM", "golf.scr"}));
    // Neither the record nor a temporary file is left after success.
    EXPECT_TRUE(fs_->list("\\TEEWRD\\.*").empty());
}

TEST_P(FileSystemContract, AReplacementThatCannotBeMadeChangesNothing) {
    fs_->write_file("\\TEEWRD\\GOLF.NAM", "old names");
    // A folder in the score file's place makes the second replacement impossible. The name file
    // comes first in the list, so its old content shows that nothing was replaced before the
    // failure.
    fs_->make_directory("\\TEEWRD\\GOLF.SCR");
    EXPECT_EQ(code_of([&] {
                  fs_->replace_files("\\TEEWRD\\GOLF", {{"\\TEEWRD\\GOLF.NAM", "new"}, {"\\TEEWRD\\GOLF.SCR", "x"}});
              }),
              code::path_file_access);
    EXPECT_EQ(code_of([&] { fs_->replace_files("\\GONE\\GOLF", {{"\\GONE\\GOLF.NAM", "new"}}); }),
              code::path_not_found);
    EXPECT_EQ(fs_->read_file("\\TEEWRD\\GOLF.NAM"), "old names");
    EXPECT_TRUE(fs_->list("\\TEEWRD\\.*").empty());
}

TEST_P(FileSystemContract, WithoutAnInterruptedSaveRecoveryChangesNothing) {
    fs_->write_file("\\TEEWRD\\GOLF.NAM", "names");
    fs_->recover_files("\\TEEWRD\\GOLF");
    fs_->recover_files("\\GONE\\GOLF");  // a folder that does not exist has nothing to finish
    // Without a record this is a plain read, and a missing file keeps its usual code below.
    EXPECT_EQ(fs_->read_recovered("\\TEEWRD\\GOLF", "\\TEEWRD\\GOLF.NAM"), "names");
    EXPECT_EQ(code_of([&] { fs_->read_recovered("\\TEEWRD\\GOLF", "\\TEEWRD\\GOLF.SCR"); }), code::file_not_found);
    EXPECT_EQ(fs_->list("\\TEEWRD\\*.*"), std::vector<std::string>{"GOLF.NAM"});
}

// The value also becomes the end of the test's name. SetUp treats any value other than "host" as
// the in-memory file system, so a third one needs its own branch there.
INSTANTIATE_TEST_SUITE_P(HostAndMemory, FileSystemContract, ::testing::Values("host", "memory"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
