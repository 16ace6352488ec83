/*
 * Gives the local clock's day as month-day-year text, zero-padded, as in 03-07-2024; the
 * remainders cap it at ten characters.
 */
#include "platform/local_date.hpp"

#include <windows.h>

#include <cstdio>

namespace teeward::platform {

std::string local_date() {
    SYSTEMTIME today{};
    ::GetLocalTime(&today);
    char text[16];
    std::snprintf(text, sizeof text, "%02u-%02u-%04u", today.wMonth % 100u, today.wDay % 100u, today.wYear % 10000u);
    return text;
}

}  // namespace teeward::platform
