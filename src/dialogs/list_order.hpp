#pragma once
// The order of a sorted list box, the same in every dialog service: letters
// compared without regard to case, a text that begins another comes first, and
// texts equal but for case in byte order.
#include <string_view>

namespace teeward::dialogs {

bool list_sorts_before(std::string_view a, std::string_view b);

}  // namespace teeward::dialogs
