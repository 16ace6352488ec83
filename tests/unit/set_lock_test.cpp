// The lock of a data file set: the system's locks as this machine gives them (another open in the same process, another process, the end
// of the holder, a reader's stay of the commits).
#include "platform/set_lock.hpp"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <fstream>
#include <sstream>

#include "platform/host_file_system.hpp"
#include "support/scoped_env.hpp"
#include "support/temp_folder.hpp"

namespace {

namespace fs = std::filesystem;
using teeward::platform::LockFile;
using teeward::testing::ScopedEnv;

class SetLockTest : public ::testing::Test {
protected:
    SetLockTest() : cwd_(folder_.path()) {}

    static std::string content(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    // Another program's view of the files: a file system of its own.
    static teeward::platform::SetHold hold() { return teeward::platform::make_host_file_system()->hold_set("GOLF"); }

    ScopedEnv no_root_{"TEEWARD_ROOT", std::nullopt};
    teeward::testing::TempFolder folder_;
    teeward::testing::CurrentDirectory cwd_;
};

// The locks belong to the open file: a second open in the same process is refused as
// another program's would be, and closing another descriptor of the lock file (as
// closing any descriptor drops a process's fcntl locks) drops nothing.
TEST_F(SetLockTest, ASecondOpenInTheSameProcessFindsTheSetHeldAndWhoHoldsIt) {
    auto first = hold();
    ASSERT_TRUE(first.guard);
    EXPECT_EQ(content(".GOLF.lock").rfind("teeward set lock\n", 0), 0u);
    ::close(::open(".GOLF.lock", O_RDWR));

    const auto second = hold();
    EXPECT_FALSE(second.guard);
    ASSERT_TRUE(second.holder);
    std::array<char, 256> host{};
    ::gethostname(host.data(), host.size() - 1);
    EXPECT_EQ(second.holder->computer, host.data());
    EXPECT_EQ(second.holder->process, static_cast<std::int64_t>(::getpid()));
    EXPECT_FALSE(second.holder->user.empty());
    EXPECT_FALSE(second.holder->since.empty());
    EXPECT_TRUE(teeward::platform::make_host_file_system()->hold_set("CLUB").guard);  // another set, another lock

    first.guard.reset();
    EXPECT_EQ(content(".GOLF.lock"), "");  // no holder now; the file stays
    EXPECT_TRUE(fs::exists(".GOLF.commit.lock"));
    EXPECT_TRUE(hold().guard);
}

// Another process holds the set until it ends, however it ends: the system lets the
// lock go, and the set is taken without a question.
TEST_F(SetLockTest, ASetHeldByAProcessThatEndsIsFreeAgain) {
    for (const bool killed : {false, true}) {
        std::array<int, 2> ready{};
        std::array<int, 2> leave{};
        ASSERT_EQ(::pipe(ready.data()), 0);
        ASSERT_EQ(::pipe(leave.data()), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const auto held = hold();
            const char said = held.guard ? 'y' : 'n';
            (void)::write(ready[1], &said, 1);
            char ignored = 0;
            (void)::read(leave[0], &ignored, 1);  // until told, or the parent ends
            ::_exit(0);
        }
        char said = 0;
        ASSERT_EQ(::read(ready[0], &said, 1), 1);
        ASSERT_EQ(said, 'y');
        const auto while_held = hold();
        EXPECT_FALSE(while_held.guard);
        ASSERT_TRUE(while_held.holder);
        EXPECT_EQ(while_held.holder->process, static_cast<std::int64_t>(child));
        if (killed) {
            ::kill(child, SIGKILL);
        } else {
            (void)::write(leave[1], "x", 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        for (int fd : {ready[0], ready[1], leave[0], leave[1]}) ::close(fd);
        EXPECT_TRUE(hold().guard) << (killed ? "killed" : "ended");
    }
}

// A reader's stay holds the commits' lock shared, which a commit takes exclusively.
TEST_F(SetLockTest, AReaderStaysTheCommitsOfAHeldSet) {
    auto held = hold();
    ASSERT_TRUE(held.guard);
    auto staying = teeward::platform::make_host_file_system()->stay_commits("GOLF");
    EXPECT_TRUE(staying->undisturbed());
    EXPECT_EQ(LockFile::open(".GOLF.commit.lock", false)->try_lock(), LockFile::Hold::held_by_other);
    auto another_reader = LockFile::open(".GOLF.commit.lock", false);
    EXPECT_TRUE(another_reader->wait_lock(true));  // readers share it
    another_reader.reset();
    staying.reset();
    EXPECT_EQ(LockFile::open(".GOLF.commit.lock", false)->try_lock(), LockFile::Hold::taken);
}

// A set that was never held has no lock file: the reader reads without a lock, and
// is told to read again when a program has taken the set meanwhile.
TEST_F(SetLockTest, AReaderOfASetNeverHeldIsToldWhenAProgramTookItMeanwhile) {
    auto staying = teeward::platform::make_host_file_system()->stay_commits("GOLF");
    EXPECT_TRUE(staying->undisturbed());
    auto held = hold();
    ASSERT_TRUE(held.guard);
    EXPECT_FALSE(staying->undisturbed());
}

// A lock file that is there but cannot be opened (here a link, which the lock files
// never follow) gives no lock: the set is read without one, once, as before.
TEST_F(SetLockTest, ALockFileThatCannotBeOpenedIsReadWithoutALock) {
    std::ofstream("elsewhere") << "";
    fs::create_symlink("elsewhere", ".GOLF.commit.lock");
    EXPECT_TRUE(teeward::platform::make_host_file_system()->stay_commits("GOLF")->undisturbed());
}

}  // namespace
