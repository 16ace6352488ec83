// The host file system: path mapping, error codes, and what only a real disk shows
// (case of existing names, all-or-nothing replacement under real write failures).
#include "platform/host_file_system.hpp"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <thread>

#include "platform/commit_record.hpp"
#include "platform/crc32.hpp"
#include "platform/hidden_names.hpp"
#include "platform/io_error.hpp"
#include "support/scoped_env.hpp"
#include "support/temp_folder.hpp"

namespace {

namespace fs = std::filesystem;
using teeward::platform::IoError;
using teeward::testing::ScopedEnv;
namespace code = teeward::platform::code;

// Each row is mapped twice, first with TEEWARD_ROOT cleared and then with it set. The failure
// message carries the program path, so a broken row can be told from the others.
TEST(HostPath, MapsProgramPathsToHostPaths) {
    struct Case {
        const char* program;
        const char* from_current_directory;  // TEEWARD_ROOT not set
        const char* with_root;               // TEEWARD_ROOT=/srv/golf
    };
    // A drive letter or a leading backslash puts a path under the root; "D:GOLF.NAM" loses its
    // letter and becomes /srv/golf/GOLF.NAM though it has no backslash. "DATA\\GOLF.NAM" has
    // neither, so the root leaves it relative. A bare root becomes "." and not an empty path, and
    // a trailing backslash survives as a slash.
    const Case cases[] = {
        {"\\TEEWRD", "TEEWRD", "/srv/golf/TEEWRD"},
        {"\\TEEWRD\\GOLF.SCR", "TEEWRD/GOLF.SCR", "/srv/golf/TEEWRD/GOLF.SCR"},
        {"\\TEEWRD\\", "TEEWRD/", "/srv/golf/TEEWRD/"},
        {"C:\\", ".", "/srv/golf"},
        {"C:", ".", "/srv/golf"},
        {"\\", ".", "/srv/golf"},
        {"c:\\CLUB\\GOLF.NAM", "CLUB/GOLF.NAM", "/srv/golf/CLUB/GOLF.NAM"},
        {"D:GOLF.NAM", "GOLF.NAM", "/srv/golf/GOLF.NAM"},
        {"DATA\\GOLF.NAM", "DATA/GOLF.NAM", "DATA/GOLF.NAM"},
        {"TEEWRD.INI", "TEEWRD.INI", "TEEWRD.INI"},
        {"/var/golf/GOLF.NAM", "/var/golf/GOLF.NAM", "/var/golf/GOLF.NAM"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        {
            // Clearing the variable keeps a value from the tester's own environment out of the
            // result. The inner block ends this setting before the next one begins.
            ScopedEnv root("TEEWARD_ROOT", std::nullopt);
            EXPECT_EQ(teeward::platform::host_path(c.program).string(), c.from_current_directory) << c.program;
        }
        {
            ScopedEnv root("TEEWARD_ROOT", "/srv/golf");
            EXPECT_EQ(teeward::platform::host_path(c.program).string(), c.with_root) << c.program;
        }
    }
}

TEST(ErrorCodeFor, MapsEveryHostFailureToOneCode) {
    // The last two rows spell out the general rule with numbers: on Linux EXDEV is 18 and gives
    // 1018, ELOOP is 40 and gives 1040.
    const std::pair<int, std::int16_t> table[] = {
        {ENOENT, code::file_not_found},  {ENOTDIR, code::path_not_found},   {EACCES, code::permission_denied},
        {EPERM, code::permission_denied}, {EROFS, code::permission_denied}, {ENOSPC, code::disk_full},
        {EDQUOT, code::disk_full},       {EMFILE, code::too_many_files},    {ENFILE, code::too_many_files},
        {EIO, code::device_io},          {ENAMETOOLONG, code::bad_file_name}, {EINVAL, code::bad_file_name},
        {EILSEQ, code::bad_file_name},   {ENOMEM, code::out_of_memory},     {EEXIST, code::path_file_access},
        {EISDIR, code::path_file_access}, {EBUSY, code::path_file_access},  {ENOTEMPTY, code::path_file_access},
        {EXDEV, 1018},                   {ELOOP, 1040},
    };
    // Collects the numbers the table has covered, so that the loop below does not expect the
    // general rule of them.
    std::set<int> mapped;
    for (auto [errno_value, expected] : table) {
        EXPECT_EQ(teeward::platform::error_code_for(errno_value), expected) << std::strerror(errno_value);
        mapped.insert(errno_value);
    }
    // Every other failure keeps a code of its own, beyond every code the handler knows.
    for (int errno_value = 1; errno_value < 134; ++errno_value) {
        if (mapped.contains(errno_value)) continue;
        // EFBIG, 27 on Linux, gives 1027 by this rule; the tests of failed writes below rely on
        // it.
        EXPECT_EQ(teeward::platform::error_code_for(errno_value), 1000 + errno_value) << std::strerror(errno_value);
    }
}

// Every test works in a temporary folder that is also the current directory, with TEEWARD_ROOT
// cleared. A relative path therefore means the same place to the helpers, which use the host
// directly, and to fs_, the file system under test.
class HostFileSystemTest : public ::testing::Test {
protected:
    HostFileSystemTest() : cwd_(folder_.path()), fs_(teeward::platform::make_host_file_system()) {}

    // Binary mode keeps "\r\n" as given. The unnamed stream closes at the end of the statement, so
    // the bytes are in the file before the next step. The folder must exist already.
    static void put(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // Reads the exact host name without going through fs_, so a fault in its name lookup cannot
    // hide what is really on the disk. A missing file reads as an empty string, like an empty one.
    static std::string content(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    // The names in a host folder, hidden ones included, sorted.
    static std::vector<std::string> names_in(const fs::path& folder) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
        // A directory iterator gives no fixed order. The sort is by character value: a dot comes
        // before capitals, and capitals before small letters.
        std::ranges::sort(names);
        return names;
    }
    // Turns a thrown IoError into its code, so that a failure can be compared in one line. Any
    // other exception passes through and fails the test.
    static std::int16_t code_of(const std::function<void()>& operation) {
        try {
            operation();
        } catch (const IoError& error) {
            return error.code();
        }
        // Zero stands for success, so an operation that wrongly succeeds fails the comparison with
        // its expected code.
        return 0;
    }

    ScopedEnv no_root_{"TEEWARD_ROOT", std::nullopt};
    // Members are built in the order declared here, whatever the constructor's list says: the
    // folder must exist before cwd_ takes its path. They are destroyed in reverse, so cwd_ goes
    // before the folder does.
    teeward::testing::TempFolder folder_;
    teeward::testing::CurrentDirectory cwd_;
    std::unique_ptr<teeward::platform::FileSystem> fs_;
};

TEST_F(HostFileSystemTest, FindsFilesCopiedInLowerCaseAndCreatesNamesAsGiven) {
    fs::create_directory("Data");
    put("Data/golf.scr", "from an old disk");
    // Neither the folder nor the file has the case asked for, so both parts of the path must be
    // matched without regard to case.
    EXPECT_EQ(fs_->read_file("\\DATA\\GOLF.SCR"), "from an old disk");

    // An existing file keeps the name it has on the disk, so no second GOLF.SCR may appear beside
    // golf.scr. Names that match nothing are created in capitals, inside the existing "Data".
    fs_->write_file("\\DATA\\GOLF.SCR", "rewritten");
    fs_->write_file("\\DATA\\GOLF.NAM", "new");
    fs_->make_directory("\\DATA\\OLD");
    EXPECT_EQ(names_in("Data"), (std::vector<std::string>{"GOLF.NAM", "OLD", "golf.scr"}));
    EXPECT_EQ(content("Data/golf.scr"), "rewritten");
}

TEST_F(HostFileSystemTest, ReadsFilesOfEverySizeWhole) {
    // The sizes cover the empty file, both sides of 64 KiB, and a file of several times that
    // length.
    for (const std::size_t size : {0u, 1u, 65535u, 65536u, 65537u, 300000u}) {
        std::string bytes(size, 'x');
        // The pattern repeats every 26 bytes, and 65536 leaves a remainder of 16 when divided by
        // 26. A 64 KiB block lost or read twice would therefore shift the letters and show, which
        // a run of equal bytes could show by length alone.
        for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>('a' + i % 26);
        put("GOLF.SCR", bytes);
        EXPECT_EQ(fs_->read_file("GOLF.SCR"), bytes) << size;
    }
}

// What is not a regular file of a sensible size is refused at once, never read: a
// named pipe would wait for a writer for ever, a link to /dev/zero fill the memory,
// a huge file take as much. Its code names the reason, and nothing is changed.
TEST_F(HostFileSystemTest, RefusesWhatIsNotARegularFileOrTooLargeWithoutReadingIt) {
    struct Case {
        const char* what;
        std::function<void()> make;  // GOLF.SCR, or the commit record of GOLF
        // Null marks the case where the commit record is the obstacle and not the data file.
        const char* path;
        std::int16_t code;
    };
    const std::string record = teeward::platform::record_name("GOLF");
    const Case cases[] = {
        {"a named pipe", [] { ASSERT_EQ(::mkfifo("GOLF.SCR", 0600), 0) << std::strerror(errno); }, "GOLF.SCR",
         code::not_regular_file},
        {"a link to /dev/zero", [] { fs::create_symlink("/dev/zero", "GOLF.SCR"); }, "GOLF.SCR",
         code::not_regular_file},
        {"a file larger than the largest set",
         [] {
             // resize_file needs an existing file. The new length is one byte past the limit, the
             // smallest size that must be refused.
             put("GOLF.SCR", "x");
             fs::resize_file("GOLF.SCR", teeward::platform::largest_data_file + 1);  // sparse: no disk taken
         },
         "GOLF.SCR", code::file_too_large},
        {"a named pipe as the commit record",
         [&] { ASSERT_EQ(::mkfifo(record.c_str(), 0600), 0) << std::strerror(errno); }, nullptr,
         code::not_regular_file},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs an empty folder, since mkfifo and create_symlink fail on a name already
        // taken. Removing the link leaves its target alone, and names_in has finished its listing
        // before the first removal.
        for (const std::string& name : names_in(".")) fs::remove(name);
        c.make();
        if (c.path != nullptr) {
            EXPECT_EQ(code_of([&] { fs_->read_file(c.path); }), c.code);
            // Opening and reading share one operation, so the refusal may come from either step.
            EXPECT_EQ(code_of([&] {
                          auto source = fs_->open_file(c.path);
                          char byte = 0;
                          source->read(&byte, 1);
                      }),
                      c.code);
            EXPECT_EQ(code_of([&] { fs_->read_recovered("GOLF", c.path); }), c.code);
            // The oversized file is still a regular file, so the refusal to create or replace is
            // expected for the pipe and the link alone.
            if (c.code == code::not_regular_file) {
                EXPECT_EQ(code_of([&] { fs_->size_creating(c.path); }), c.code);
                EXPECT_EQ(code_of([&] { fs_->write_file(c.path, "new"); }), c.code);  // never through a link
                EXPECT_EQ(code_of([&] { fs_->replace_files("GOLF", {{c.path, "new"}}); }), c.code);
            }
        } else {
            EXPECT_EQ(code_of([&] { fs_->recover_files("GOLF"); }), c.code);
            // No GOLF.SCR exists in this case. Getting the record's code, and not file_not_found,
            // shows that the record is looked at before the data file.
            EXPECT_EQ(code_of([&] { fs_->read_recovered("GOLF", "GOLF.SCR"); }), c.code);
        }
    }
    for (const std::string& name : names_in(".")) fs::remove(name);
}

// A file that another user owns keeps its owner, group and permissions when this
// program, running as root, replaces it, alone or among files replaced together.
TEST_F(HostFileSystemTest, ReplacingAsRootKeepsTheOwnerAndPermissions) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, to give a file to another user";
    // The numbers need not belong to accounts on this computer: root may give a file to any
    // number.
    constexpr uid_t owner = 4321;
    constexpr gid_t group = 8765;
    for (const bool together : {false, true}) {
        SCOPED_TRACE(together ? "replaced together" : "written alone");
        put("GOLF.SCR", "old");
        ASSERT_EQ(::chown("GOLF.SCR", owner, group), 0) << std::strerror(errno);
        ASSERT_EQ(::chmod("GOLF.SCR", 0640), 0);
        if (together) {
            fs_->replace_files("GOLF", {{"GOLF.SCR", "new"}});
        } else {
            fs_->write_file("GOLF.SCR", "new");
        }
        struct stat info {};
        ASSERT_EQ(::stat("GOLF.SCR", &info), 0);
        EXPECT_EQ(content("GOLF.SCR"), "new");
        EXPECT_EQ(info.st_uid, owner);
        EXPECT_EQ(info.st_gid, group);
        // The mask drops the file type bits from st_mode and keeps the permissions with the set-id
        // and sticky bits.
        EXPECT_EQ(info.st_mode & 07777, 0640u);
    }
}

TEST_F(HostFileSystemTest, PrefersTheExactNameWhenSeveralCasesExist) {
    put("GOLF.NAM", "upper");
    put("golf.nam", "lower");
    EXPECT_EQ(fs_->read_file("GOLF.NAM"), "upper");
    EXPECT_EQ(fs_->read_file("golf.nam"), "lower");
    // With both names present, the write must go to the exact match and leave the other file
    // alone.
    fs_->write_file("golf.nam", "lower again");
    EXPECT_EQ(content("GOLF.NAM"), "upper");
    EXPECT_EQ(content("golf.nam"), "lower again");
}

TEST_F(HostFileSystemTest, ReplacingKeepsPermissionsAndLeavesNoTemporaryFile) {
    put("GOLF.SCR", "old");
    fs::permissions("GOLF.SCR", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs_->write_file("GOLF.SCR", "new");
    EXPECT_EQ(content("GOLF.SCR"), "new");
    EXPECT_EQ(fs::status("GOLF.SCR").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // names_in shows hidden names too, so a temporary file left behind would appear here.
    EXPECT_EQ(names_in("."), std::vector<std::string>{"GOLF.SCR"});
}

TEST_F(HostFileSystemTest, AFailedWriteLeavesTheOldFileWhole) {
    put("GOLF.SCR", "old scores\r\n");
    // A file size limit makes the write fail halfway, as a real disk error would.
    rlimit old_limit{};
    getrlimit(RLIMIT_FSIZE, &old_limit);
    rlimit small = old_limit;
    // Lowering the soft limit alone lets the test raise it again without special rights.
    small.rlim_cur = 4096;
    // By default SIGXFSZ ends the process. Once it is ignored, a write past the limit fails with
    // EFBIG, which the file system can report.
    auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    std::int16_t failed = code_of([&] { fs_->write_file("GOLF.SCR", std::string(20000, 'x')); });
    // The limit holds for the whole process, so it is lifted before the checks, which may write
    // output of their own.
    setrlimit(RLIMIT_FSIZE, &old_limit);
    std::signal(SIGXFSZ, old_handler);

    EXPECT_EQ(failed, 1000 + EFBIG);
    EXPECT_EQ(content("GOLF.SCR"), "old scores\r\n");
    EXPECT_EQ(names_in("."), std::vector<std::string>{"GOLF.SCR"});
}

TEST_F(HostFileSystemTest, HostFailuresWithoutAnEquivalentInTheMemoryFileSystem) {
    put("GOLF.NAM", "x");
    // GOLF.NAM is a file used here as a folder, which the host reports differently from a missing
    // name.
    EXPECT_EQ(code_of([&] { fs_->read_file("GOLF.NAM\\X"); }), code::path_not_found);
    // A name of 300 characters is longer than the 255 bytes usual Linux file systems allow.
    EXPECT_EQ(code_of([&] { fs_->read_file(std::string(300, 'A')); }), code::bad_file_name);
    // With no root set, "C:\\" is the current directory itself, and a file cannot be renamed onto
    // it.
    EXPECT_EQ(code_of([&] { fs_->rename_file("GOLF.NAM", "C:\\"); }), code::path_file_access);
    EXPECT_EQ(content("GOLF.NAM"), "x");
}

TEST_F(HostFileSystemTest, DriveRootComesFromTeewardRoot) {
    fs::create_directory("drive");
    // This setting takes the place of the fixture's cleared one until the test ends.
    ScopedEnv root("TEEWARD_ROOT", (folder_.path() / "drive").string());
    fs_->make_directory("\\TEEWRD");
    fs_->write_file("C:\\TEEWRD\\GOLF.NAM", "x");
    // This name has no drive and no leading backslash, so it stays in the current directory,
    // outside "drive".
    fs_->write_file("TEEWRD.INI", "\\TEEWRD\\\r\n");
    EXPECT_EQ(content("drive/TEEWRD/GOLF.NAM"), "x");
    EXPECT_EQ(content("TEEWRD.INI"), "\\TEEWRD\\\r\n");
    EXPECT_EQ(code_of([&] { fs_->make_directory("C:\\"); }), code::path_file_access);
    EXPECT_EQ(fs_->list("C:\\TEEWRD\\*.NAM"), std::vector<std::string>{"GOLF.NAM"});
}

TEST_F(HostFileSystemTest, ListsOnlyFilesAndNotTheHiddenCopiesOfAWrite) {
    put("GOLF.SCR", "x");
    put(".GOLF.SCR.99-1.tmp", "left by a crash");
    fs::create_directory("OLD.SCR");
    // A link counts as what it points to: this one is listed as a file, while the dangling one
    // below is not.
    fs::create_symlink("GOLF.SCR", "LINK.SCR");
    fs::create_symlink("NOWHERE", "DANGLING.SCR");
    EXPECT_EQ(fs_->list("*.SCR"), (std::vector<std::string>{"GOLF.SCR", "LINK.SCR"}));
}

TEST_F(HostFileSystemTest, ReplacingFilesTogetherKeepsPermissionsAndLeavesNothingBeside) {
    put("GOLF.NAM", "old names");
    fs::permissions("GOLF.NAM", fs::perms::owner_read | fs::perms::owner_write);
    // One file is replaced and two are new, so the call must handle both kinds in the same set.
    fs_->replace_files("GOLF", {{"GOLF.NAM", "names"}, {"GOLF.SCR", "scores"}, {"GOLF.HLD", "day"}});
    EXPECT_EQ(content("GOLF.NAM"), "names");
    EXPECT_EQ(content("GOLF.SCR"), "scores");
    EXPECT_EQ(content("GOLF.HLD"), "day");
    EXPECT_EQ(fs::status("GOLF.NAM").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(names_in("."), (std::vector<std::string>{"GOLF.HLD", "GOLF.NAM", "GOLF.SCR"}));
}

TEST_F(HostFileSystemTest, AFailedReplacementOfSeveralFilesLeavesTheOldOnesWhole) {
    put("GOLF.NAM", "old names");
    put("GOLF.SCR", "old scores");
    rlimit old_limit{};
    getrlimit(RLIMIT_FSIZE, &old_limit);
    rlimit small = old_limit;
    small.rlim_cur = 4096;
    auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    // The names alone would fit under the limit; the 20000 bytes of scores do not. The old names
    // must survive too, or the set would mix new names with old scores.
    std::int16_t failed =
        code_of([&] { fs_->replace_files("GOLF", {{"GOLF.NAM", "names"}, {"GOLF.SCR", std::string(20000, 'x')}}); });
    setrlimit(RLIMIT_FSIZE, &old_limit);
    std::signal(SIGXFSZ, old_handler);

    EXPECT_EQ(failed, 1000 + EFBIG);
    EXPECT_EQ(content("GOLF.NAM"), "old names");
    EXPECT_EQ(content("GOLF.SCR"), "old scores");
    EXPECT_EQ(names_in("."), (std::vector<std::string>{"GOLF.NAM", "GOLF.SCR"}));
}

// What a commit killed after its commit point leaves: the record, the name file
// already renamed, the score file's new content still in its temporary file.
TEST_F(HostFileSystemTest, ReadsThroughAndThenFinishesAReplacementACrashInterrupted) {
    fs::create_directory("DATA");
    put("DATA/GOLF.NAM", "new names");
    put("DATA/GOLF.SCR", "old scores");
    // 2147483647 is far above any process number Linux gives out, so the file cannot seem to
    // belong to a running process.
    put("DATA/.GOLF.SCR.2147483647-2.tmp", "new scores");
    using teeward::platform::crc32;
    // Each entry holds the temporary name, the final name, the length and the checksum of the new
    // content: "new names" has 9 bytes, "new scores" 10. The first temporary file is absent
    // because its rename was already done.
    put("DATA/.GOLF.commit",
        teeward::platform::record_text({{".GOLF.NAM.2147483647-1.tmp", "GOLF.NAM", 9, crc32("new names")},
                                        {".GOLF.SCR.2147483647-2.tmp", "GOLF.SCR", 10, crc32("new scores")}}));
    // GOLF.SCR on the disk still holds the old scores, so the answer must come from the temporary
    // file the record names. For GOLF.NAM the renamed file itself has the new content.
    EXPECT_EQ(fs_->read_recovered("DATA\\GOLF", "DATA\\GOLF.SCR"), "new scores");
    EXPECT_EQ(fs_->read_recovered("DATA\\GOLF", "DATA\\GOLF.NAM"), "new names");
    EXPECT_EQ(names_in("DATA").size(), 4u);  // reading changed nothing

    // Recovery does the rename still owed and then leaves neither record nor temporary file.
    fs_->recover_files("DATA\\GOLF");
    EXPECT_EQ(content("DATA/GOLF.SCR"), "new scores");
    EXPECT_EQ(names_in("DATA"), (std::vector<std::string>{"GOLF.NAM", "GOLF.SCR"}));
}

// The load of the program that holds the set removes its temporary files whoever
// wrote them (a running process on another computer has the same number as one
// here): no other program saves the set while it is held. Another set's wait for
// its holder.
TEST_F(HostFileSystemTest, TheRecoveryRemovesEveryTemporaryFileOfItsSetAndNoOther) {
    // The parent process is alive while the test runs, so its number stands for a writer that
    // still seems to be at work.
    const std::string live = std::to_string(::getppid());
    const std::vector<std::string> removed = {
        ".GOLF.SCR.2147483647-1.tmp",
        ".GOLF.HLD." + live + "-2.tmp",   // a running process here, or another computer's
        "..GOLF.commit." + live + "-3.tmp",
        ".GOLF.NAM.BAK." + live + "-4.tmp",
    };
    // Each name misses by one trait: another set, a longer name that merely begins with GOLF, no
    // .tmp ending, or no leading dot.
    const std::vector<std::string> kept = {
        ".CLUB.SCR." + live + "-5.tmp",  // CLUB's holder may be saving it right now
        ".GOLFER.SCR.2147483647-6.tmp",
        ".GOLF.lock",
        ".profile",
        "GOLF.SCR.2147483647-7.tmp",
    };
    for (const auto& name : removed) put(name, "x");
    for (const auto& name : kept) put(name, "x");
    fs_->recover_files("GOLF");
    std::vector<std::string> expected = kept;
    std::ranges::sort(expected);
    EXPECT_EQ(names_in("."), expected);
}

// A small disk of its own, to fill it and to make it read-only. Needs the right to
// mount (root); skipped elsewhere.
class SmallDiskTest : public HostFileSystemTest {
protected:
    void SetUp() override {
        fs::create_directory("disk");
        // The 64 KiB limit makes the disk small enough to fill with a single write.
        if (::mount("tmpfs", "disk", "tmpfs", 0, "size=64k") != 0) {
            GTEST_SKIP() << "cannot mount a small tmpfs here (" << std::strerror(errno) << "); needs root";
        }
        mounted_ = true;
    }
    void TearDown() override {
        // A skipped SetUp is still followed by TearDown, hence the flag. The mount must go before
        // the fixture's temporary folder is destroyed, and MNT_DETACH takes it away even if
        // something still uses it.
        if (mounted_) ::umount2((folder_.path() / "disk").c_str(), MNT_DETACH);
    }
    bool mounted_ = false;
};

TEST_F(SmallDiskTest, AFullDiskKeepsTheOldFileAndTheNextWriteSucceeds) {
    const std::string old_scores(20000, 'o');
    fs_->write_file("disk\\GOLF.SCR", old_scores);
    // The old 20000 bytes must stay while the new content is written, and 100000 more exceed the
    // 65536 the disk holds.
    EXPECT_EQ(code_of([&] { fs_->write_file("disk\\GOLF.SCR", std::string(100000, 'n')); }), code::disk_full);
    EXPECT_EQ(content("disk/GOLF.SCR"), old_scores);
    EXPECT_EQ(names_in("disk"), std::vector<std::string>{"GOLF.SCR"});

    // Old and new together need 50000 bytes, which fit only if the failed write gave its space
    // back.
    fs_->write_file("disk\\GOLF.SCR", std::string(30000, 'n'));
    EXPECT_EQ(content("disk/GOLF.SCR"), std::string(30000, 'n'));
}

TEST_F(SmallDiskTest, AFullDiskKeepsTheOldSetAndNothingBeside) {
    fs_->replace_files("disk\\GOLF", {{"disk\\GOLF.NAM", "old names"}, {"disk\\GOLF.SCR", std::string(20000, 'o')}});
    // The new names would fit on the disk; the scores fail, and the names must then stay old as
    // well.
    EXPECT_EQ(code_of([&] {
                  fs_->replace_files("disk\\GOLF", {{"disk\\GOLF.NAM", "new names"},
                                                     {"disk\\GOLF.SCR", std::string(100000, 'n')}});
              }),
              code::disk_full);
    EXPECT_EQ(content("disk/GOLF.NAM"), "old names");
    EXPECT_EQ(content("disk/GOLF.SCR"), std::string(20000, 'o'));
    EXPECT_EQ(names_in("disk"), (std::vector<std::string>{"GOLF.NAM", "GOLF.SCR"}));
}

TEST_F(SmallDiskTest, AWriteProtectedDiskIsPermissionDenied) {
    fs_->write_file("disk\\GOLF.SCR", "old");
    // A read-only mount stops root too, whereas permission bits would not. The host's EROFS
    // becomes permission_denied.
    ASSERT_EQ(::mount(nullptr, "disk", nullptr, MS_REMOUNT | MS_RDONLY, "size=64k"), 0) << std::strerror(errno);
    EXPECT_EQ(code_of([&] { fs_->write_file("disk\\GOLF.SCR", "new"); }), code::permission_denied);
    // GOLF.LSD does not exist, so this call would have to create it.
    EXPECT_EQ(code_of([&] { fs_->size_creating("disk\\GOLF.LSD"); }), code::permission_denied);
    EXPECT_EQ(code_of([&] { fs_->make_directory("disk\\SUB"); }), code::permission_denied);
    EXPECT_EQ(code_of([&] { fs_->remove_file("disk\\GOLF.SCR"); }), code::permission_denied);
    EXPECT_EQ(code_of([&] { fs_->replace_files("disk\\GOLF", {{"disk\\GOLF.SCR", "new"}}); }),
              code::permission_denied);
    // An exception here would fail the test, as nothing catches it.
    fs_->recover_files("disk\\GOLF");  // nothing to finish: the set can still be loaded
    EXPECT_EQ(fs_->read_file("disk\\GOLF.SCR"), "old");
}

}  // namespace
