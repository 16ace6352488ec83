/*
 * Formats the current local time as fixed-width text, such as 03-09-2024.
 */
#include "platform/local_date.hpp"

#include <ctime>

namespace teeward::platform {

std::string local_date() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    // Fills our own struct, not the shared static one localtime uses.
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%m-%d-%Y", &local);
    return text;
}

}  // namespace teeward::platform
