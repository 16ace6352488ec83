// A stop (Ctrl-Z) and a continue (fg) while the full screen is up: the program
// goes on where it was, a blocking call neither failing with EINTR nor finding
// errno changed under it.
#include "dialogs/terminal/terminal_restore.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>

namespace teeward::dialogs::terminal {
namespace {

// How the child's one read ended.
enum Ended { read_the_byte = 0, interrupted = 1, errno_changed = 2, other = 3 };

// Whether the process waits in read(2) now, as /proc tells.
bool in_read(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/syscall");
    long number = -1;
    return in >> number && number == SYS_read;
}

// Waits, up to a minute, until the child is in read(2) or has ended; true for the first.
bool wait_for_read(pid_t child, int& status) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (std::chrono::steady_clock::now() < give_up) {
        if (waitpid(child, &status, WNOHANG) == child) return false;
        if (in_read(child)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

TEST(TerminalRestore, AStopAndAContinueLeaveABlockingReadWaitingAndErrnoAsItWas) {
    int pipe_ends[2];
    ASSERT_EQ(pipe(pipe_ends), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        setpgid(0, 0);  // a group of its own whose parent is in the session: a stop stops it
        close(pipe_ends[1]);
        // Giving the terminal back writes the leave sequence, which fails on a closed
        // standard output and sets errno inside the stop's handler.
        close(STDOUT_FILENO);
        set_leave_sequence("\x1b[?1049l");
        guard_terminal();
        char byte = 0;
        errno = 0;
        const ssize_t n = read(pipe_ends[0], &byte, 1);
        if (n < 0) _exit(errno == EINTR ? interrupted : other);
        _exit(n != 1 ? other : errno != 0 ? errno_changed : read_the_byte);
    }
    close(pipe_ends[0]);
    int status = 0;
    ASSERT_TRUE(wait_for_read(child, status));
    ASSERT_EQ(kill(child, SIGTSTP), 0);
    ASSERT_EQ(waitpid(child, &status, WUNTRACED), child);
    ASSERT_TRUE(WIFSTOPPED(status));
    ASSERT_EQ(kill(child, SIGCONT), 0);
    // Back in the read, or ended by the interruption.
    if (wait_for_read(child, status)) {
        ASSERT_EQ(write(pipe_ends[1], "x", 1), 1);
        ASSERT_EQ(waitpid(child, &status, 0), child);
    }
    close(pipe_ends[1]);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), read_the_byte);
}

}  // namespace
}  // namespace teeward::dialogs::terminal
