#include "dialogs/message_buttons.hpp"

#include <array>

#include "dialogs/dialog_service.hpp"

namespace teeward::dialogs {
namespace {

constexpr std::array<MessageButton, 1> ok_only{{{"&Ok", button::ok}}};
constexpr std::array<MessageButton, 2> ok_cancel{{{"&Ok", button::ok}, {"&Cancel", button::cancel}}};
constexpr std::array<MessageButton, 2> yes_no{{{"&Yes", button::yes}, {"&No", button::no}}};

}  // namespace

std::span<const MessageButton> message_buttons(std::int16_t message_style) {
    switch (message_style & 0x0F) {
        case style::ok_cancel: return ok_cancel;
        case style::yes_no: return yes_no;
        default: return ok_only;
    }
}

}  // namespace teeward::dialogs
