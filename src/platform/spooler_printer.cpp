// A printer that is the print spooler: every job is piped to lp, which is started
// directly (no shell sees the queue name) with its standard output discarded and its
// messages read back to tell the user why a job was not taken.
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/descriptor.hpp"
#include "platform/host_file_system.hpp"
#include "platform/io_error.hpp"
#include "platform/printer.hpp"
#include "platform/printers.hpp"
#include "platform/sigpipe_guard.hpp"

extern char** environ;

namespace teeward::platform {

namespace {

// lp exits with 1 for every refusal (no default queue, no such queue, a queue
// that does not accept jobs) and its message tells why, in the C locale: all of
// them are a printer the user can put right, so the message is the reason shown.
constexpr std::string_view cannot_start = "The print spooler (lp) cannot be started.";
constexpr std::string_view not_taken = "The print spooler (lp) did not take the job.";

constexpr std::size_t kept_message_bytes = 4096;
constexpr int could_not_run = 127;  // the exit status of a child that could not exec

struct Pipe {
    Descriptor read_end;
    Descriptor write_end;
};

Pipe make_pipe() {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) throw IoError(error_code_for(errno), "");
    return Pipe{Descriptor(fds[0]), Descriptor(fds[1])};
}

// What the spooler said and whether it took the whole job.
struct Delivery {
    bool complete = false;
    std::string messages;
};

class SpoolerPrinter final : public Printer {
public:
    explicit SpoolerPrinter(std::string queue) : queue_(std::move(queue)) {}

    void print_job(std::string_view bytes) override {
        if (bytes.empty()) return;
        Pipe job = make_pipe();
        Pipe messages = make_pipe();
        pid_t lp = start_lp(job.read_end.get(), messages.write_end.get());
        job.read_end.close();
        messages.write_end.close();
        Delivery delivery = deliver(lp, job.write_end, messages.read_end, bytes);
        int status = wait_for(lp);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && delivery.complete) return;
        const bool not_run = WIFEXITED(status) && WEXITSTATUS(status) == could_not_run;
        throw PrinterNotReady(spooler_reason(delivery.messages, not_run ? cannot_start : not_taken));
    }

private:
    pid_t start_lp(int job_fd, int messages_fd) const {
        std::vector<std::string> args{"lp", "-s"};
        if (!queue_.empty()) {
            args.push_back("-d");
            args.push_back(queue_);
        }
        std::vector<char*> argv;
        for (auto& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);

        std::string c_locale = "LC_ALL=C";
        std::vector<char*> envp;
        for (char** entry = environ; *entry != nullptr; ++entry) {
            if (std::strncmp(*entry, "LC_ALL=", 7) != 0) envp.push_back(*entry);
        }
        envp.push_back(c_locale.data());
        envp.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, job_fd, STDIN_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, messages_fd, STDERR_FILENO);

        // lp starts with SIGPIPE at its default and nothing blocked, whatever this
        // program has set for itself.
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t none, sigpipe;
        sigemptyset(&none);
        sigemptyset(&sigpipe);
        sigaddset(&sigpipe, SIGPIPE);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setsigdefault(&attributes, &sigpipe);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

        pid_t pid = -1;
        int error = posix_spawnp(&pid, "lp", &actions, &attributes, argv.data(), envp.data());
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
        if (error == ENOMEM || error == EAGAIN) throw IoError(error_code_for(error), "");
        if (error != 0) throw PrinterNotReady(std::string(cannot_start));  // no lp to run
        return pid;
    }

    // Writes the job while reading lp's messages, so that neither side can wait on
    // the other with a full pipe.
    static Delivery deliver(pid_t lp, Descriptor& job, Descriptor& messages, std::string_view bytes) {
        SigpipeGuard guard;
        Delivery delivery;
        ::fcntl(job.get(), F_SETFL, ::fcntl(job.get(), F_GETFL) | O_NONBLOCK);
        while (job.is_open() || messages.is_open()) {
            pollfd watched[2];
            nfds_t count = 0;
            if (job.is_open()) watched[count++] = {job.get(), POLLOUT, 0};
            if (messages.is_open()) watched[count++] = {messages.get(), POLLIN, 0};
            if (::poll(watched, count, -1) < 0) {
                if (errno == EINTR) continue;
                // Without poll the job cannot be watched: stop lp before it could
                // print part of it.
                ::kill(lp, SIGTERM);
                break;
            }
            for (nfds_t i = 0; i < count; ++i) {
                if (watched[i].revents == 0) continue;
                if (watched[i].fd == job.get()) {
                    ssize_t written = ::write(job.get(), bytes.data(), std::min<std::size_t>(bytes.size(), 65536));
                    if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
                    if (written < 0 && errno != EAGAIN && errno != EINTR) job.close();  // lp stopped reading
                    if (bytes.empty()) {
                        delivery.complete = job.close() == 0;
                    }
                } else {
                    char buffer[1024];
                    ssize_t got = ::read(messages.get(), buffer, sizeof buffer);
                    if (got > 0) {
                        std::size_t room = kept_message_bytes - std::min(kept_message_bytes, delivery.messages.size());
                        delivery.messages.append(buffer, std::min(room, static_cast<std::size_t>(got)));
                    } else if (got == 0 || (errno != EAGAIN && errno != EINTR)) {
                        messages.close();
                    }
                }
            }
        }
        return delivery;
    }

    static int wait_for(pid_t pid) {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0) {
            if (errno != EINTR) return -1;
        }
        return status;
    }

    std::string queue_;
};

}  // namespace

std::unique_ptr<Printer> make_spooler_printer(std::string queue) {
    return std::make_unique<SpoolerPrinter>(std::move(queue));
}

}  // namespace teeward::platform
