/*
 * Tries four times at most, sleeping 20 ms between attempts, so that giving up takes at least 60
 * ms.
 */
#include "dialogs/desktop/display_connection.hpp"

#include <chrono>
#include <thread>

namespace teeward::dialogs::desktop {

Display* open_display() {
    constexpr int attempts = 4;
    for (int attempt = 1;; ++attempt) {
        if (Display* display = XOpenDisplay(nullptr)) return display;
        if (attempt == attempts) return nullptr;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

}  // namespace teeward::dialogs::desktop
