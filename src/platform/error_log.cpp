#include "platform/error_log.hpp"

#include <atomic>
#include <ctime>
#include <fstream>
#include <iostream>
#include <string>
#include <system_error>

namespace teeward::platform {

namespace {

std::atomic<bool> echo_enabled{true};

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
    const std::string line = utc_time() + " teeward[" + std::to_string(process_number()) + "]: " + std::string(text);
    if (echo_enabled) std::cerr << line << '\n' << std::flush;
    const std::filesystem::path log = error_log_path();
    if (log.empty()) return;
    std::error_code error;
    std::filesystem::create_directories(log.parent_path(), error);
    rotate(log);
    std::ofstream out(log, std::ios::binary | std::ios::app);
    out << line << '\n';
}

void echo_errors_to_standard_error(bool echo) { echo_enabled = echo; }

}  // namespace teeward::platform
