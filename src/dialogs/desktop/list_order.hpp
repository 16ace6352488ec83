#pragma once
// The order of a sorted list box.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace teeward::dialogs::desktop {

// Alphabetical order: letters compare without regard to case, then by code.
bool sorts_before(std::string_view a, std::string_view b);
// Where a sorted list takes a new entry: after the entries that do not sort after it.
std::size_t sorted_position(const std::vector<std::string>& entries, std::string_view text);

}  // namespace teeward::dialogs::desktop
