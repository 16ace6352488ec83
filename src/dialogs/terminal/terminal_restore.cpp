#include "dialogs/terminal/terminal_restore.hpp"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/termination_request.hpp"

namespace teeward::dialogs::terminal {
namespace {

// Everything a handler touches is set up before the handlers are installed.
termios kept_settings{};
bool settings_kept = false;
int kept_flags = -1;
std::array<char, 512> leave{};
std::size_t leave_length = 0;
volatile std::sig_atomic_t guarded = 0;
volatile std::sig_atomic_t continued = 0;
bool exit_handler_installed = false;

constexpr std::array<int, 9> ending_signals = {SIGTERM, SIGINT, SIGHUP,  SIGQUIT, SIGSEGV,
                                               SIGBUS,  SIGFPE, SIGILL, SIGABRT};

void on_ending_signal(int signal_number) {
    restore_terminal();
    // The handler was reset to the default action on entry: the signal now ends the
    // program as it would have without the full screen.
    std::raise(signal_number);
}

// The ending signals the program catches itself (a hang-up or a request to end,
// which it answers by saving what the File Modification Menu holds and ending the
// orderly way, giving the terminal back as it leaves): left to its handler.
std::array<bool, ending_signals.size()> left_to_program{};

bool left_to_the_program(int signal_number) {
    return (signal_number == SIGTERM || signal_number == SIGHUP) && platform::termination_requests_caught();
}

void on_exit() { restore_terminal(); }

void on_stop(int);

// A stop and a continue interrupt whatever the program waits in: restarted, a
// blocking call outside a retry loop does not fail with EINTR after Ctrl-Z and fg.
void catch_stop() {
    struct sigaction action {};
    action.sa_handler = on_stop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTSTP, &action, nullptr);
}

// The interrupted code may be about to read errno: the handlers leave it as it was.
void on_stop(int) {
    const int saved_errno = errno;
    restore_terminal();
    // Stopped by the default action, with the signal let through at once; the line
    // after it runs when the program continues.
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTSTP, &action, nullptr);
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &stop, nullptr);
    raise(SIGTSTP);
    catch_stop();
    continued = 1;
    errno = saved_errno;
}

void on_continue(int) {
    const int saved_errno = errno;
    continued = 1;
    errno = saved_errno;
}

}  // namespace

void keep_terminal_settings() {
    settings_kept = tcgetattr(STDIN_FILENO, &kept_settings) == 0;
    kept_flags = fcntl(STDIN_FILENO, F_GETFL);
}

void set_leave_sequence(std::string bytes) {
    // Bytes beyond the array's 512 are cut off: of 600, the first 512 are kept.
    leave_length = std::min(bytes.size(), leave.size());
    std::memcpy(leave.data(), bytes.data(), leave_length);
}

void guard_terminal() {
    if (!exit_handler_installed) exit_handler_installed = std::atexit(on_exit) == 0;
    struct sigaction action {};
    action.sa_handler = on_ending_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND | SA_NODEFER;
    for (std::size_t i = 0; i < ending_signals.size(); ++i) {
        left_to_program[i] = left_to_the_program(ending_signals[i]);
        if (!left_to_program[i]) sigaction(ending_signals[i], &action, nullptr);
    }
    // The toolkit, started before, installed handlers of its own for them.
    if (platform::termination_requests_caught()) platform::catch_termination_requests();
    catch_stop();
    struct sigaction resume {};
    resume.sa_handler = on_continue;
    sigemptyset(&resume.sa_mask);
    resume.sa_flags = SA_RESTART;
    sigaction(SIGCONT, &resume, nullptr);
    guarded = 1;
}

void restore_terminal() {
    if (!guarded) return;
    // Cleared before the work, so that a signal coming in the middle does not start it again.
    guarded = 0;
    std::size_t written = 0;
    while (written < leave_length) {
        const ssize_t n = write(STDOUT_FILENO, leave.data() + written, leave_length - written);
        // A failed write gives up the rest of the sequence, but the settings below are still put
        // back.
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    if (settings_kept) tcsetattr(STDIN_FILENO, TCSANOW, &kept_settings);
    if (kept_flags >= 0) fcntl(STDIN_FILENO, F_SETFL, kept_flags);
}

void release_terminal() {
    guarded = 0;
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < ending_signals.size(); ++i) {
        if (!left_to_program[i]) sigaction(ending_signals[i], &action, nullptr);
    }
    sigaction(SIGTSTP, &action, nullptr);
    sigaction(SIGCONT, &action, nullptr);
}

void stop_program() { raise(SIGTSTP); }

bool take_continued() {
    if (!continued) return false;
    // Cleared once reported, so that the full screen is not taken again at the next call.
    continued = 0;
    return true;
}

}  // namespace teeward::dialogs::terminal
