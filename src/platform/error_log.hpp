#pragma once
// The error log: every error the error handler meets, with its file, the operation
// and the system's own message, which the error boxes do not show. One line per
// error, appended to the log file that the program uses (error_log_path(); kept
// under error_log_limit bytes: a full log becomes teeward.log.1, replacing the one
// before) and, where that is not the terminal the program draws on, to standard
// error. Writing the log never fails: a log that cannot be written is passed over.
// Until use_error_log, nothing is written anywhere (a test's errors stay its own).
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace teeward::platform {

inline constexpr std::uintmax_t error_log_limit = 256 * 1024;

// $XDG_STATE_HOME/teeward/teeward.log, by default ~/.local/state/teeward/teeward.log;
// on Windows %LOCALAPPDATA%\Teeward\teeward.log. Empty when no such folder is known.
std::filesystem::path error_log_path();

// Appends "TIME teeward[PID]: TEXT" (TIME in UTC, as 2027-01-04T03:17:14Z).
void log_error(std::string_view text);

// From now on log_error appends to file (none when empty) and, when echo, writes
// to standard error too: not when a service draws on the terminal that standard
// error is.
void use_error_log(std::filesystem::path file, bool echo);

// The host's part (error_log_host.cpp, windows/error_log_host.cpp): the folder the
// log goes in, from the environment, and the process's number.
std::filesystem::path error_log_folder();
std::int64_t process_number();

}  // namespace teeward::platform
