/*
 * Finds the place by binary search, so the entries must already be in list_sorts_before order; a
 * text equal to some of them goes after them.
 */
#include "dialogs/desktop/list_order.hpp"

#include <algorithm>

#include "dialogs/list_order.hpp"

namespace teeward::dialogs::desktop {

std::size_t sorted_position(const std::vector<std::string>& entries, std::string_view text) {
    const auto at = std::upper_bound(entries.begin(), entries.end(), text,
                                     [](std::string_view t, const std::string& e) { return list_sorts_before(t, e); });
    return static_cast<std::size_t>(at - entries.begin());
}

}  // namespace teeward::dialogs::desktop
