#include "dialogs/desktop/list_order.hpp"

#include <algorithm>
#include <cctype>

namespace teeward::dialogs::desktop {

bool sorts_before(std::string_view a, std::string_view b) {
    const auto folded = [](char c) { return std::toupper(static_cast<unsigned char>(c)); };
    const auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end(),
                                        [&](char x, char y) { return folded(x) == folded(y); });
    if (ia != a.end() && ib != b.end()) return folded(*ia) < folded(*ib);
    if (ia != a.end() || ib != b.end()) return ia == a.end();  // a prefix comes first
    return a < b;
}

std::size_t sorted_position(const std::vector<std::string>& entries, std::string_view text) {
    const auto at = std::upper_bound(entries.begin(), entries.end(), text,
                                     [](std::string_view t, const std::string& e) { return sorts_before(t, e); });
    return static_cast<std::size_t>(at - entries.begin());
}

}  // namespace teeward::dialogs::desktop
