// The Windows file system: the real drive root, UTF-8 names through the wide API,
// the error codes, and what only a real Windows file shows: a read-only file and a
// file another program holds open, refused with the old content kept.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/hidden_names.hpp"
#include "platform/host_file_system.hpp"
#include "platform/io_error.hpp"
#include "platform/set_lock.hpp"
#include "platform/windows/wide_text.hpp"
#include "platform/windows/windows_error.hpp"
#include "support/scoped_env.hpp"
#include "support/temp_folder.hpp"

namespace {

namespace fs = std::filesystem;
using teeward::platform::IoError;
using teeward::testing::ScopedEnv;
namespace code = teeward::platform::code;

TEST(WindowsHostPath, TheDriveRootIsTheRealOneUnlessTeewardRootNamesAnother) {
    struct Case {
        const char* program;
        const wchar_t* real_drive;  // TEEWARD_ROOT not set
        const wchar_t* with_root;   // TEEWARD_ROOT=D:\golf
    };
    const Case cases[] = {
        {"\\TEEWRD\\GOLF.NAM", L"\\TEEWRD\\GOLF.NAM", L"D:\\golf\\TEEWRD\\GOLF.NAM"},
        {"C:\\TEEWRD", L"C:\\TEEWRD", L"D:\\golf\\TEEWRD"},
        {"E:\\", L"E:\\", L"D:\\golf"},
        {"DATA\\GOLF", L"DATA\\GOLF", L"DATA\\GOLF"},
        {"DATA/GOLF", L"DATA\\GOLF", L"DATA\\GOLF"},
        {"/tmp/x", L"\\tmp\\x", L"\\tmp\\x"},  // a host path: never moved
        {"G\xC3\xB6lf", L"G\u00F6lf", L"G\u00F6lf"},
    };
    for (const Case& c : cases) {
        {
            // The inner block ends this setting before the next ScopedEnv changes the same
            // variable, so the two never overlap.
            ScopedEnv unset("TEEWARD_ROOT", std::nullopt);
            EXPECT_EQ(teeward::platform::host_path(c.program).wstring(), c.real_drive) << c.program;
        }
        ScopedEnv root("TEEWARD_ROOT", "D:\\golf");
        EXPECT_EQ(teeward::platform::host_path(c.program).wstring(), c.with_root) << c.program;
    }
}

TEST(WindowsText, NamesAreUtf8AndOtherBytesLatin1) {
    EXPECT_EQ(teeward::platform::windows::wide("G\xC3\xB6lf \xE2\x82\xAC"), L"G\u00F6lf \u20AC");
    // 0xF6 followed by "l" is no valid UTF-8 sequence, which is what sends the byte down the
    // Latin-1 path.
    EXPECT_EQ(teeward::platform::windows::wide("G\xF6lf"), L"G\u00F6lf");  // not UTF-8: the byte as Latin-1
    // wchar_t has 16 bits on Windows, so these four bytes become a surrogate pair, and narrow has
    // to join the pair again to give the same four bytes back.
    EXPECT_EQ(teeward::platform::windows::wide("\xF0\x9F\x8F\x8C"), L"\U0001F3CC");
    EXPECT_EQ(teeward::platform::windows::narrow(L"G\u00F6lf \U0001F3CC"), "G\xC3\xB6lf \xF0\x9F\x8F\x8C");
}

TEST(WindowsErrorCode, MapsEveryWindowsFailureToOneCode) {
    // Several Windows errors share one program code. The last row shows errors without a code of
    // their own: ERROR_NOT_SAME_DEVICE is 17 and gives 1017, while 40000 gives plain 1000, since
    // 41000 would not fit in std::int16_t.
    const std::pair<DWORD, std::int16_t> cases[] = {
        {ERROR_FILE_NOT_FOUND, code::file_not_found},  {ERROR_PATH_NOT_FOUND, code::path_not_found},
        {ERROR_ACCESS_DENIED, code::permission_denied}, {ERROR_WRITE_PROTECT, code::permission_denied},
        {ERROR_SHARING_VIOLATION, code::permission_denied}, {ERROR_LOCK_VIOLATION, code::permission_denied},
        {ERROR_DISK_FULL, code::disk_full},             {ERROR_HANDLE_DISK_FULL, code::disk_full},
        {1295, code::disk_full},  // ERROR_DISK_QUOTA_EXCEEDED
        {ERROR_TOO_MANY_OPEN_FILES, code::too_many_files}, {ERROR_NOT_ENOUGH_MEMORY, code::out_of_memory},
        {ERROR_NOT_READY, code::disk_not_ready},         {ERROR_CRC, code::disk_medium},
        {ERROR_WRITE_FAULT, code::device_io},            {ERROR_INVALID_NAME, code::bad_file_name},
        {ERROR_ALREADY_EXISTS, code::path_file_access},  {ERROR_INVALID_DRIVE, code::device_unavailable},
        {ERROR_NOT_SAME_DEVICE, 1017},                   {40000, 1000},
    };
    for (const auto& [error, program_code] : cases) {
        EXPECT_EQ(teeward::platform::windows::error_code_for(error), program_code) << error;
    }
}

// Runs each test in a temporary folder that is both the current directory and TEEWARD_ROOT, so a
// program path such as \TEEWRD\GOLF.NAM lands inside it and not on the real drive root.
class WindowsFileSystemTest : public ::testing::Test {
protected:
    std::wstring host(const char* program_path) { return teeward::platform::host_path(program_path).wstring(); }
    // Gives the code of the IoError thrown, or 0 when the operation succeeds. An exception of
    // another type passes through and fails the test.
    std::int16_t code_of(const std::function<void()>& operation) {
        try {
            operation();
        } catch (const IoError& error) {
            return error.code();
        }
        return 0;
    }
    // Lists the names in TEEWRD that start with a dot. The tests expect none once an operation is
    // complete or refused, so a leftover working file shows up here.
    std::vector<std::string> hidden_files() {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_.path() / "TEEWRD")) {
            const std::string name = teeward::platform::windows::narrow(entry.path().filename().wstring());
            if (name.starts_with('.')) names.push_back(name);
        }
        return names;
    }

    // The order of these members matters: cwd_ and root_ are built from folder_, and fs_ is made
    // once the variable is set. Destruction runs the other way, so the folder goes last.
    teeward::testing::TempFolder folder_;
    teeward::testing::CurrentDirectory cwd_{folder_.path()};
    ScopedEnv root_{"TEEWARD_ROOT", folder_.path().string()};
    std::unique_ptr<teeward::platform::FileSystem> fs_ = teeward::platform::make_host_file_system();

    void SetUp() override { fs_->make_directory("\\TEEWRD"); }
};

TEST_F(WindowsFileSystemTest, KeepsNamesInUtf8ThroughTheWideApi) {
    fs_->write_file("\\TEEWRD\\G\xC3\xB6LF.NAM", "x\r\n");
    // Asks Windows directly with the wide name, so a wrong conversion that fs_ made the same way
    // in both directions would still be noticed.
    EXPECT_NE(::GetFileAttributesW((folder_.path() / L"TEEWRD" / L"G\u00F6LF.NAM").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(fs_->list("\\TEEWRD\\*.NAM"), std::vector<std::string>{"G\xC3\xB6LF.NAM"});
    // The other letter case finds the same file, as Windows compares names without regard to case.
    EXPECT_EQ(fs_->read_file("\\teewrd\\g\xC3\xB6lf.nam"), "x\r\n");
}

TEST_F(WindowsFileSystemTest, AReadOnlyFileIsRefusedAndKept) {
    fs_->write_file("\\TEEWRD\\GOLF.NAM", "old");
    ASSERT_TRUE(::SetFileAttributesW(host("\\TEEWRD\\GOLF.NAM").c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(code_of([&] { fs_->write_file("\\TEEWRD\\GOLF.NAM", "new"); }), code::permission_denied);
    // GOLF.SCR comes first and could be written, yet the refusal of GOLF.NAM must stop the whole
    // set: below, GOLF.SCR must not exist and GOLF.NAM must still hold "old".
    EXPECT_EQ(code_of([&] { fs_->replace_files("\\TEEWRD\\GOLF", {{"\\TEEWRD\\GOLF.SCR", "s"}, {"\\TEEWRD\\GOLF.NAM", "n"}}); }),
              code::permission_denied);
    EXPECT_EQ(fs_->read_file("\\TEEWRD\\GOLF.NAM"), "old");
    EXPECT_FALSE(fs_->exists("\\TEEWRD\\GOLF.SCR"));
    EXPECT_TRUE(hidden_files().empty());
    ::SetFileAttributesW(host("\\TEEWRD\\GOLF.NAM").c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(WindowsFileSystemTest, AFileAnotherProgramHoldsIsRefusedUntilItLetsGo) {
    fs_->write_file("\\TEEWRD\\GOLF.SCR", "old");
    // A share mode of 0 shuts out every other open, even from this same process, so the test's own
    // handle can play the other program. That is why reading is refused as well as writing.
    HANDLE held = ::CreateFileW(host("\\TEEWRD\\GOLF.SCR").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_EQ(code_of([&] { fs_->read_file("\\TEEWRD\\GOLF.SCR"); }), code::permission_denied);
    EXPECT_EQ(code_of([&] { fs_->write_file("\\TEEWRD\\GOLF.SCR", "new"); }), code::permission_denied);
    ::CloseHandle(held);
    EXPECT_EQ(fs_->read_file("\\TEEWRD\\GOLF.SCR"), "old");
    EXPECT_TRUE(hidden_files().empty());
}

// Held only when its turn to be replaced comes, after the commit point: the set is
// committed, and put in place once the file is let go.
TEST_F(WindowsFileSystemTest, ASetWhoseFileIsHeldAfterTheCommitIsFinishedOnceItIsLetGo) {
    fs_->write_file("\\TEEWRD\\GOLF.SCR", "old");
    // Sharing for reading only lets others open the file and read it, but not write, rename or
    // delete it. The set therefore gets as far as replacing this file, where a share mode of 0
    // would also block reads.
    HANDLE held = ::CreateFileW(host("\\TEEWRD\\GOLF.SCR").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const std::vector<teeward::platform::NewFile> set{{"\\TEEWRD\\GOLF.NAM", "name"}, {"\\TEEWRD\\GOLF.SCR", "new"}};
    EXPECT_EQ(code_of([&] { fs_->replace_files("\\TEEWRD\\GOLF", set); }), code::permission_denied);
    // The committed content can be read while the file itself still cannot be replaced, so a
    // reader gets the new set and not a mixture of old and new.
    EXPECT_EQ(fs_->read_recovered("\\TEEWRD\\GOLF", "\\TEEWRD\\GOLF.SCR"), "new");
    // A failed recovery must keep what it needs for another try, because the same call has to
    // succeed once the handle is closed.
    EXPECT_EQ(code_of([&] { fs_->recover_files("\\TEEWRD\\GOLF"); }), code::permission_denied);
    ::CloseHandle(held);
    fs_->recover_files("\\TEEWRD\\GOLF");
    EXPECT_EQ(fs_->read_file("\\TEEWRD\\GOLF.SCR"), "new");
    EXPECT_EQ(fs_->read_file("\\TEEWRD\\GOLF.NAM"), "name");
    EXPECT_TRUE(hidden_files().empty());
}

// The holder's load: every temporary file of its set is left over, whoever wrote
// it (this process included, which saves nothing while it recovers); another set's
// waits for that set's holder.
TEST_F(WindowsFileSystemTest, RemovesTheTemporaryFilesOfItsSetAndNoOther) {
    const std::int64_t self = static_cast<std::int64_t>(::GetCurrentProcessId());
    std::ofstream(folder_.path() / "TEEWRD" / teeward::platform::temporary_name("GOLF.SCR", self, 1)) << "x";
    const std::string other = teeward::platform::temporary_name("CLUB.SCR", self, 2);
    std::ofstream(folder_.path() / "TEEWRD" / other) << "x";
    fs_->recover_files("\\TEEWRD\\GOLF");
    EXPECT_EQ(hidden_files(), std::vector<std::string>{other});
}

// The lock of a set: a second open of it (here in the same process, as another
// program's would be) finds it held and is told by whom; let go, it is free.
TEST_F(WindowsFileSystemTest, OneProgramHoldsASetAndASecondIsToldWho) {
    auto first = fs_->hold_set("\\TEEWRD\\GOLF");
    ASSERT_TRUE(first.guard);
    const auto other = teeward::platform::make_host_file_system();
    const auto second = other->hold_set("\\TEEWRD\\GOLF");
    EXPECT_FALSE(second.guard);
    ASSERT_TRUE(second.holder);
    EXPECT_EQ(second.holder->process, static_cast<std::int64_t>(::GetCurrentProcessId()));
    EXPECT_FALSE(second.holder->computer.empty());
    EXPECT_TRUE(other->hold_set("\\TEEWRD\\CLUB").guard);  // another set is another lock
    first.guard.reset();
    EXPECT_TRUE(other->hold_set("\\TEEWRD\\GOLF").guard);
}

// A reader's stay holds the commits' lock shared: a commit, which takes it
// exclusively, cannot have it until the stay ends.
TEST_F(WindowsFileSystemTest, AReaderStaysTheCommitsOfAHeldSet) {
    using teeward::platform::LockFile;
    auto hold = fs_->hold_set("\\TEEWRD\\GOLF");
    ASSERT_TRUE(hold.guard);
    const fs::path commit_lock = folder_.path() / "TEEWRD" / ".GOLF.commit.lock";
    auto staying = fs_->stay_commits("\\TEEWRD\\GOLF");
    EXPECT_TRUE(staying->undisturbed());
    EXPECT_EQ(LockFile::open(commit_lock, false)->try_lock(), LockFile::Hold::held_by_other);
    staying.reset();
    EXPECT_EQ(LockFile::open(commit_lock, false)->try_lock(), LockFile::Hold::taken);
}

TEST_F(WindowsFileSystemTest, KeepsTheBytesOfCrLfLinesAndControlCharacters) {
    const std::string bytes("  30 \r\nAnn\r\n\x1A\n\r\0\xE9", 14);
    fs_->write_file("\\TEEWRD\\GOLF.NAM", bytes);
    // Binary mode is needed: in text mode the Windows runtime turns CR LF into LF and takes 0x1A
    // as the end of the file, which would hide what was really written.
    std::ifstream in(folder_.path() / "TEEWRD" / "GOLF.NAM", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bytes);
    EXPECT_EQ(fs_->read_file("\\TEEWRD\\GOLF.NAM"), bytes);
}

// A full disk refuses every try of a replacement, and each leaves nothing behind:
// the room the user frees is not eaten by the tries before. The disk is a tmpfs
// filled to its last byte (full-disk), named by TEEWARD_FULL_DISK as a Linux path.
TEST(WindowsFullDisk, EveryFailedReplacementLeavesNoFileBehind) {
    const char* disk = std::getenv("TEEWARD_FULL_DISK");
    if (disk == nullptr) GTEST_SKIP() << "run by the test windows.full_disk, on its full disk";
    std::string folder = std::string("Z:") + disk;  // Wine's drive of the Linux root
    std::replace(folder.begin(), folder.end(), '/', '\\');
    if (!fs::exists(fs::path(folder) / "FILLER")) GTEST_SKIP() << "no full disk could be mounted here";
    ScopedEnv root("TEEWARD_ROOT", folder);
    const auto files = teeward::platform::make_host_file_system();
    const auto code_of = [](const std::function<void()>& op) -> std::int16_t {
        try {
            op();
        } catch (const IoError& error) {
            return error.code();
        }
        return 0;
    };
    const std::string bytes(16384, 'x');
    for (int retry = 1; retry <= 3; ++retry) {
        SCOPED_TRACE("try " + std::to_string(retry));
        EXPECT_EQ(code_of([&] { files->write_file("\\GOLF.NAM", bytes); }), code::disk_full);
        EXPECT_EQ(code_of([&] { files->replace_files("\\GOLF", {{"\\GOLF.NAM", bytes}, {"\\GOLF.SCR", bytes}}); }),
                  code::disk_full);
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            std::string name = teeward::platform::windows::narrow(entry.path().filename().wstring());
            if (!teeward::platform::is_lock_name(name)) names.push_back(std::move(name));  // kept, and empty
        }
        EXPECT_EQ(names, std::vector<std::string>{"FILLER"});
    }
}

}  // namespace
