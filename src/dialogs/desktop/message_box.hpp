#pragma once
// The message box: the text, a caption, an icon and Ok, Ok and Cancel, or Yes
// and No, on the toolkit's own message window.
#include <cstdint>
#include <string_view>

namespace teeward::dialogs::desktop {

// Returns the button pressed: button::ok, cancel, yes or no.
std::int16_t show_message_box(std::string_view text, std::string_view caption, std::int16_t style);

}  // namespace teeward::dialogs::desktop
