#pragma once
// Where a sorted list box takes a new entry, in the order every service shares.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace teeward::dialogs::desktop {

// After the entries that do not sort after it.
std::size_t sorted_position(const std::vector<std::string>& entries, std::string_view text);

}  // namespace teeward::dialogs::desktop
