#pragma once
// The buttons of a message box style (style & 15): 0 Ok, 1 Ok and Cancel, 4 Yes and
// No; any other code, which the program does not use, offers Ok alone. The first is
// the default.
#include <cstdint>
#include <span>
#include <string_view>

namespace teeward::dialogs {

struct MessageButton {
    std::string_view caption;  // with its mnemonic mark
    std::int16_t number;       // what the message box returns
};

std::span<const MessageButton> message_buttons(std::int16_t style);

}  // namespace teeward::dialogs
