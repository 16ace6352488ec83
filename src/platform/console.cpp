// The text console on standard input and output.
#include "platform/console.hpp"

#include <iostream>

#include "platform/io_error.hpp"

namespace teeward::platform {

void StandardConsole::write(std::string_view text) { std::cout << text << std::flush; }

// One typed line without its line end (a CR before the LF is part of the line end).
// At the end of the input nobody can answer any more: input past end.
std::string StandardConsole::read_line() {
    std::string line;
    if (!std::getline(std::cin, line)) throw IoError(code::input_past_end, "");
    if (line.ends_with('\r')) line.pop_back();
    return line;
}

}  // namespace teeward::platform
