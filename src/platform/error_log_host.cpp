// Where the error log lives on Linux: the user's state folder (XDG base directories).
#include <unistd.h>

#include <cstdlib>

#include "platform/error_log.hpp"

namespace teeward::platform {

std::filesystem::path error_log_folder() {
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state != nullptr && state[0] == '/') return std::filesystem::path(state) / "teeward";
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') return std::filesystem::path(home) / ".local" / "state" / "teeward";
    return {};
}

std::int64_t process_number() { return static_cast<std::int64_t>(::getpid()); }

}  // namespace teeward::platform
