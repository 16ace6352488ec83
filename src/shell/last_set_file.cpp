/*
 * Keeps the name of the set chosen last in a one-line file. Reading checks the content as strictly
 * as if it had been typed, and trouble with the file never reaches the caller.
 */
#include "shell/last_set_file.hpp"

#include "platform/io_error.hpp"
#include "shell/data_file_chooser.hpp"

namespace teeward::shell {
namespace {

std::string line_of(std::string_view name) { return std::string(name) + "\r\n"; }

}  // namespace

std::optional<std::string> read_last_set(platform::FileSystem& fs) {
    std::string bytes;
    try {
        if (!fs.exists(last_set_file_name)) return std::nullopt;
        bytes = fs.read_file(last_set_file_name);
    } catch (const platform::IoError&) {
        return std::nullopt;
    }
    // "GOLF" followed by CR LF gives end 4 and the name GOLF; whatever follows the first line end
    // is ignored.
    const std::size_t end = bytes.find_first_of("\r\n");
    if (end == std::string::npos) return std::nullopt;  // a line not written whole
    std::string name = bytes.substr(0, end);
    if (name.empty() || !set_name_problem(name).empty()) return std::nullopt;
    for (const char c : name) {
        // Where char is signed, bytes from 0x80 up would be negative and fail the test below as
        // control characters.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) return std::nullopt;
    }
    return name;
}

void remember_last_set(platform::FileSystem& fs, std::string_view name) {
    // A missing or invalid file reads as no value, which equals no name, so it is written anew.
    if (name.empty() || read_last_set(fs) == name) return;
    try {
        fs.write_file(last_set_file_name, line_of(name));
    } catch (const platform::IoError&) {
        // The set is chosen all the same; the next start offers the first set instead.
    }
}

}  // namespace teeward::shell
