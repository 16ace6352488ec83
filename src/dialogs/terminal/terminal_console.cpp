#include "dialogs/terminal/terminal_console.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/io_error.hpp"

namespace teeward::dialogs::terminal {

void TerminalConsole::write(std::string_view text) {
    screen_.suspend();
    std::fflush(stdout);
    while (!text.empty()) {
        const ssize_t n = ::write(STDOUT_FILENO, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw platform::IoError(platform::code::device_io, "");
        text.remove_prefix(static_cast<std::size_t>(n));
    }
}

// One typed line without its line end (a CR before the LF is part of it). At the
// end of the input nobody can answer any more: input past end.
std::string TerminalConsole::read_line() {
    screen_.suspend();
    std::string line;
    for (;;) {
        char c = 0;
        const ssize_t n = ::read(STDIN_FILENO, &c, 1);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (line.empty()) throw platform::IoError(platform::code::input_past_end, "");
            break;
        }
        if (c == '\n') break;
        line.push_back(c);
    }
    if (line.ends_with('\r')) line.pop_back();
    return line;
}

}  // namespace teeward::dialogs::terminal
