/*
 * Holds strings and one selected index and keeps the two in step: an insertion shifts the
 * selection, clearing drops it, and select turns an index outside the entries into -1. So
 * selection_ is either -1 or a valid index. The searches and moved_by only work out an index and
 * leave the selection alone.
 */
#include "dialogs/list_entries.hpp"

#include <algorithm>

#include "dialogs/list_order.hpp"

namespace teeward::dialogs {
namespace {

char folded(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool begins_with(std::string_view text, std::string_view prefix) {
    if (prefix.size() > text.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char a, char b) { return folded(a) == folded(b); });
}

}  // namespace

std::string ListEntries::entry(int index) const {
    if (index < 0 || index >= count()) return "";
    return entries_[static_cast<std::size_t>(index)];
}

std::optional<int> ListEntries::find(std::string_view wanted) const {
    const auto at = std::find(entries_.begin(), entries_.end(), wanted);
    if (at == entries_.end()) return std::nullopt;
    return static_cast<int>(at - entries_.begin());
}

int ListEntries::add(std::string entry) {
    auto at = entries_.end();
    if (sorted_) {
        at = std::upper_bound(entries_.begin(), entries_.end(), entry,
                              [](const std::string& a, const std::string& b) { return list_sorts_before(a, b); });
    }
    // Taken before the insert, which invalidates the iterator.
    const int index = static_cast<int>(at - entries_.begin());
    entries_.insert(at, std::move(entry));
    // With entry 2 selected, an insertion at 0, 1 or 2 makes it 3, and one further down leaves it.
    // No selection, -1, stays below every index.
    if (selection_ >= index) ++selection_;
    return index;
}

void ListEntries::clear() {
    entries_.clear();
    selection_ = -1;
}

void ListEntries::select(int index) { selection_ = index >= 0 && index < count() ? index : -1; }

std::optional<int> ListEntries::starting_with(std::string_view prefix) const {
    for (int i = 0; i < count(); ++i) {
        if (begins_with(entries_[static_cast<std::size_t>(i)], prefix)) return i;
    }
    return std::nullopt;
}

int ListEntries::moved_by(int rows) const {
    if (entries_.empty()) return -1;
    // With five entries and none selected, one row down counts from -1 to 0, one row up from 5 to
    // 4.
    const int from = selection_ < 0 ? (rows > 0 ? -1 : count()) : selection_;
    return std::clamp(from + rows, 0, count() - 1);
}

}  // namespace teeward::dialogs
