/*
 * Orders two texts by their first byte that differs after folding, then by length, then by raw
 * bytes; equal texts give false both ways, as a binary search needs.
 */
#include "dialogs/list_order.hpp"

#include <algorithm>

namespace teeward::dialogs {
namespace {

unsigned char folded(char c) {
    // Unsigned, so that bytes from 0x80 up sort after ASCII.
    const auto u = static_cast<unsigned char>(c);
    return u >= 'a' && u <= 'z' ? static_cast<unsigned char>(u - 'a' + 'A') : u;
}

}  // namespace

bool list_sorts_before(std::string_view a, std::string_view b) {
    const auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return folded(x) == folded(y); });
    if (ia != a.end() && ib != b.end()) return folded(*ia) < folded(*ib);
    if (ia != a.end() || ib != b.end()) return ia == a.end();  // a prefix comes first
    return a < b;
}

}  // namespace teeward::dialogs
