/*
 * Picks a constant table of captions and results for a message box; the spans point into arrays of
 * static storage, so they stay valid after the call.
 */
#include "dialogs/message_buttons.hpp"

#include <array>

namespace teeward::dialogs {
namespace {

constexpr std::array<OfferedButton, 1> ok_only{{{"&Ok", MessageButton::ok}}};
constexpr std::array<OfferedButton, 2> ok_cancel{{{"&Ok", MessageButton::ok}, {"&Cancel", MessageButton::cancel}}};
constexpr std::array<OfferedButton, 2> yes_no{{{"&Yes", MessageButton::yes}, {"&No", MessageButton::no}}};

}  // namespace

std::span<const OfferedButton> message_buttons(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::ok: return ok_only;
        case MessageButtons::ok_cancel: return ok_cancel;
        case MessageButtons::yes_no: return yes_no;
    }
    // A value that no case names still gets a button.
    return ok_only;
}

}  // namespace teeward::dialogs
