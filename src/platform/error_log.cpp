/*
 * Appends error lines, stamped with UTC time and process number, to a log file and on request to
 * standard error. use_error_log sets the one destination that log_error reads, and both hold its
 * mutex while they do. File errors are dropped, so callers need no handling for them.
 */
#include "platform/error_log.hpp"

#include <ctime>
#include <fstream>
#include <iostream>
#include <mutex>
#include <string>
#include <system_error>
#include <utility>

namespace teeward::platform {

namespace {

struct Destination {
    std::mutex mutex;
    std::filesystem::path file;
    bool echo = false;
};

Destination& destination() {
    static Destination the_log;
    return the_log;
}

std::string utc_time() {
    const std::time_t now = std::time(nullptr);
    char text[32] = "";
    if (const std::tm* utc = std::gmtime(&now)) std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", utc);
    return text;
}

// A log grown to the limit becomes the one old log kept.
void rotate(const std::filesystem::path& log) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(log, error);
    // A log that does not exist yet sets the error and returns here; one of 262144 bytes or more
    // is moved.
    if (error || size < error_log_limit) return;
    std::filesystem::path old = log;
    old += ".1";
    std::filesystem::rename(log, old, error);
}

}  // namespace

std::filesystem::path error_log_path() {
    const std::filesystem::path folder = error_log_folder();
    return folder.empty() ? folder : folder / "teeward.log";
}

void log_error(std::string_view text) {
    Destination& to = destination();
    // Held to the end, so lines and rotation of different threads do not mix; it also covers
    // gmtime, whose result is shared.
    const std::lock_guard lock(to.mutex);
    const std::string line = utc_time() + " teeward[" + std::to_string(process_number()) + "]: " + std::string(text);
    if (to.echo) std::cerr << line << '\n' << std::flush;
    const std::filesystem::path& log = to.file;
    if (log.empty()) return;
    std::error_code error;
    std::filesystem::create_directories(log.parent_path(), error);
    rotate(log);
    std::ofstream out(log, std::ios::binary | std::ios::app);
    out << line << '\n';
}

void use_error_log(std::filesystem::path file, bool echo) {
    Destination& to = destination();
    const std::lock_guard lock(to.mutex);
    to.file = std::move(file);
    to.echo = echo;
}

}  // namespace teeward::platform
