#pragma once
// The buttons a message box offers for its style's buttons: Ok; Ok and Cancel; Yes
// and No. The first is the default.
#include <span>
#include <string_view>

#include "dialogs/dialog_types.hpp"

namespace teeward::dialogs {

struct OfferedButton {
    std::string_view caption;  // with its mnemonic mark
    MessageButton button;      // what the message box returns
};

std::span<const OfferedButton> message_buttons(MessageButtons buttons);

// A message box's buttons are the model's controls whose identifiers are the
// buttons' numbers.
constexpr ControlId control_id(MessageButton button) { return static_cast<ControlId>(button); }

}  // namespace teeward::dialogs
