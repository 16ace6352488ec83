#pragma once
// A failing file, device or memory operation. Operations never test results
// themselves: they throw this, and the one error handler decides what follows.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace teeward::platform {

namespace code {
inline constexpr std::int16_t out_of_memory = 7;
// A data file whose values cannot be what this program wrote (a number that does
// not fit its field, a game count or player number beyond the tables): the
// classic "type mismatch", which no recovery can mend.
inline constexpr std::int16_t damaged_file = 13;
inline constexpr std::int16_t device_timeout = 24;
inline constexpr std::int16_t device_fault = 25;
inline constexpr std::int16_t out_of_paper = 27;
inline constexpr std::int16_t file_not_found = 53;
inline constexpr std::int16_t device_io = 57;
inline constexpr std::int16_t disk_full = 61;
inline constexpr std::int16_t input_past_end = 62;
inline constexpr std::int16_t bad_file_name = 64;
inline constexpr std::int16_t too_many_files = 67;
inline constexpr std::int16_t device_unavailable = 68;
inline constexpr std::int16_t permission_denied = 70;
inline constexpr std::int16_t disk_not_ready = 71;
inline constexpr std::int16_t disk_medium = 72;
inline constexpr std::int16_t path_file_access = 75;
inline constexpr std::int16_t path_not_found = 76;
// A data file that is not a regular file (a pipe, a device, a folder), which is
// never read: a pipe would wait for ever, a device never end.
inline constexpr std::int16_t not_regular_file = 90;
// A data file larger than the largest set the tables can hold: damaged, or not a
// file of the set at all; it is not read into memory.
inline constexpr std::int16_t file_too_large = 91;
}  // namespace code

class IoError : public std::runtime_error {
public:
    // detail: what the system said, for the error log ("rename /data/GOLF.SCR:
    // No such file or directory"); empty when the program itself found the fault.
    IoError(std::int16_t code, std::string path, std::string detail = {})
        : std::runtime_error("error " + std::to_string(code) + (path.empty() ? "" : " on " + path)),
          code_(code),
          path_(std::move(path)),
          detail_(std::move(detail)) {}
    std::int16_t code() const { return code_; }
    // The program path of the failing file, empty when no file is concerned.
    const std::string& path() const { return path_; }
    const std::string& detail() const { return detail_; }

private:
    std::int16_t code_;
    std::string path_;
    std::string detail_;
};

// What an error code means, as the commands and messages tell it ("the disk is
// full"); otherwise: what an error of no other kind says, "cannot read it" say.
std::string_view error_condition(std::int16_t code, std::string_view otherwise);

}  // namespace teeward::platform
