// FINAL CUT 0.8.0 finds out which terminal it runs in by asking it, and waits for
// each answer: 150 ms for an answerback to ENQ, 600 ms for the secondary device
// attributes, 150 ms for each palette colour it asks of an xterm. A terminal that
// answers none of them (TERM=xterm over a line that does not reply) kept the first
// window waiting for most of a second. Its "no terminal detection" switches do not
// help: FTermDetection::detect sets the detection on again before it reads it.
//
// These definitions take the place of the library's three queries for the whole
// program (the library calls them through its procedure linkage table): what the
// environment says of the terminal is taken as its answer, and what is still to be
// asked goes out at once, with the primary attributes query behind it
// (terminal_answers.hpp), so that an answering terminal is waited for only as long
// as it takes to answer and a silent one only for answer_bound. An answer that
// comes later reaches the keyboard as an escape sequence no key has, which the
// toolkit drops once its key timeout passes.
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <optional>

#include <final/final.h>

#include "dialogs/terminal/terminal_answers.hpp"

namespace teeward::dialogs::terminal {
namespace {

using Clock = std::chrono::steady_clock;

// Far longer than a terminal on the same machine takes to answer, and short
// enough not to be seen. Over ssh the answers also cross the line twice.
constexpr auto answer_wait = std::chrono::milliseconds(25);
constexpr auto answer_wait_over_ssh = std::chrono::milliseconds(300);

std::chrono::milliseconds answer_bound() {
    const char* ssh = std::getenv("SSH_TTY");
    return ssh != nullptr && *ssh != '\0' ? answer_wait_over_ssh : answer_wait;
}

// The palette entries the library's colour count asks about.
const std::vector<int> asked_colours{0, 15, 87, 255};

std::optional<TerminalAnswers>& answers() {
    static std::optional<TerminalAnswers> kept;
    return kept;
}

void write_all(int fd, const std::string& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
        if (n <= 0) return;
        written += static_cast<std::size_t>(n);
    }
}

// Sends the queries and reads what comes back until the terminal has answered
// them all or answer_wait has passed. The toolkit has the terminal in its
// capture mode meanwhile, with the input not blocking.
const TerminalAnswers& ask(bool secondary_attributes, bool colours) {
    if (answers()) return *answers();
    const int in = finalcut::FTermios::getStdIn();
    const std::vector<int> none;
    write_all(finalcut::FTermios::getStdOut(), start_queries(secondary_attributes, colours ? asked_colours : none));
    std::string sent;
    TerminalAnswers got;
    const auto deadline = Clock::now() + answer_bound();
    while (!got.complete) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) break;
        pollfd input{in, POLLIN, 0};
        if (poll(&input, 1, static_cast<int>(left)) <= 0) continue;  // a signal ends it early
        char chunk[256];
        const ssize_t n = read(in, chunk, sizeof chunk);
        if (n <= 0) continue;
        sent.append(chunk, static_cast<std::size_t>(n));
        got = read_answers(sent);
    }
    answers() = std::move(got);
    return *answers();
}

}  // namespace
}  // namespace teeward::dialogs::terminal

namespace finalcut {

namespace terminal = teeward::dialogs::terminal;

// Only PuTTY answers ENQ, and it tells the same by its secondary attributes.
FString FTermDetection::getAnswerbackMsg() const { return FString{}; }

FString FTermDetection::getSecDA() const {
    const auto known = terminal::secondary_attributes_from([](const char* name) { return std::getenv(name); });
    if (known) {
        if (canDisplay256Colors()) return FString{*known};
        // The colours are still to be asked.
        terminal::ask(false, true);
        return FString{*known};
    }
    return FString{terminal::ask(true, !canDisplay256Colors()).secondary_attributes};
}

FString FTermDetection::getXTermColorName(FColor colour) const {
    const auto& got = terminal::ask(false, true).colours;
    const auto at = got.find(static_cast<int>(colour));
    return at != got.end() ? FString{at->second} : FString{};
}

}  // namespace finalcut
