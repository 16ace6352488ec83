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

// In lpstat's answer (lpstat -d -p for the default queue, lpstat -p QUEUE for a
// named one, in the C locale), the lines that tell that the queue is stopped:
// "printer NAME disabled since ..." and the reason indented below it; "" when it
// is not stopped, or when the answer names no default queue.
std::string stopped_queue(std::string_view text, std::string name) {
    constexpr std::string_view default_line = "system default destination: ";
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    if (name.empty()) {
        for (const std::string_view line : lines) {
            if (line.starts_with(default_line)) name = std::string(line.substr(default_line.size()));
        }
        if (name.empty()) return "";
    }
    const std::string stopped = "printer " + name + " disabled";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].starts_with(stopped)) continue;
        std::string said(lines[i]);
        for (std::size_t j = i + 1; j < lines.size() && (lines[j].starts_with('\t') || lines[j].starts_with(' ')); ++j) {
            said += ' ';
            said += lines[j];
        }
        return said;
    }
    return "";
}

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
        check_not_stopped();
        Pipe job = make_pipe();
        Pipe messages = make_pipe();
        std::vector<std::string> args{"lp", "-s"};
        if (!queue_.empty()) {
            args.push_back("-d");
            args.push_back(queue_);
        }
        const pid_t lp = start(args, job.read_end.get(), messages.write_end.get());
        if (lp < 0) throw PrinterNotReady(std::string(cannot_start));  // no lp to run
        job.read_end.close();
        messages.write_end.close();
        Delivery delivery = deliver(lp, job.write_end, messages.read_end, bytes);
        int status = wait_for(lp);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && delivery.complete) return;
        const bool not_run = WIFEXITED(status) && WEXITSTATUS(status) == could_not_run;
        throw PrinterNotReady(spooler_reason(delivery.messages, not_run ? cannot_start : not_taken));
    }

private:
    // A stopped (disabled) queue takes a job only to hold it, and lp says
    // nothing: lpstat tells the queue's state first. When lpstat cannot tell
    // (none installed, no scheduler), lp's own answer decides.
    void check_not_stopped() const {
        std::vector<std::string> args{"lpstat", "-p"};
        if (queue_.empty()) {
            args.insert(args.begin() + 1, "-d");
        } else {
            args.push_back(queue_);
        }
        Pipe output = make_pipe();
        const pid_t lpstat = start(args, -1, output.write_end.get(), true);
        if (lpstat < 0) return;
        output.write_end.close();
        const std::string text = read_all(output.read_end);
        const int status = wait_for(lpstat);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return;
        const std::string stopped = stopped_queue(text, queue_);
        if (!stopped.empty()) throw PrinterNotReady(spooler_reason(stopped, "The print queue is stopped."));
    }

    // Starts args[0] from the PATH in the C locale, its input from input_fd (or
    // /dev/null when -1), its error output to messages_fd and its output to
    // /dev/null or, with output_too, to messages_fd as well. -1 when it cannot
    // be started.
    static pid_t start(std::vector<std::string> args, int input_fd, int messages_fd, bool output_too = false) {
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
        if (input_fd >= 0) {
            posix_spawn_file_actions_adddup2(&actions, input_fd, STDIN_FILENO);
        } else {
            posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        }
        if (output_too) {
            posix_spawn_file_actions_adddup2(&actions, messages_fd, STDOUT_FILENO);
        } else {
            posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        }
        posix_spawn_file_actions_adddup2(&actions, messages_fd, STDERR_FILENO);

        // The child starts with SIGPIPE at its default and nothing blocked,
        // whatever this program has set for itself.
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
        int error = posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), envp.data());
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
        if (error == ENOMEM || error == EAGAIN) throw IoError(error_code_for(error), "");
        return error == 0 ? pid : -1;
    }

    // Everything the other end writes until it closes; the first bytes are kept.
    static std::string read_all(Descriptor& from) {
        std::string text;
        char buffer[1024];
        for (;;) {
            const ssize_t got = ::read(from.get(), buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) return text;
            const std::size_t room = kept_message_bytes - std::min(kept_message_bytes, text.size());
            text.append(buffer, std::min(room, static_cast<std::size_t>(got)));
        }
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
