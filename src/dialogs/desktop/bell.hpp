#pragma once
// The speaker's beep on the display's bell.
#include <chrono>

namespace teeward::dialogs::desktop {

inline constexpr int bell_pitch_hz = 800;
inline constexpr std::chrono::milliseconds bell_duration{440};

// Rings the bell, for this ring at the speaker's pitch and length where the
// display lets the program set them (the settings are restored at once), and
// returns how long the ring lasts.
std::chrono::milliseconds ring_bell();

}  // namespace teeward::dialogs::desktop
