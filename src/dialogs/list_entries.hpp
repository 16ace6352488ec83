#pragma once
// The entries of a list box or of a combo box's list, with the selected one. A
// sorted list inserts each entry in the order every service shares
// (dialogs/list_order.hpp); this is the one place entries are put in order.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace teeward::dialogs {

class ListEntries {
public:
    ListEntries() = default;
    explicit ListEntries(bool sorted) : sorted_(sorted) {}

    bool sorted() const { return sorted_; }
    int count() const { return static_cast<int>(entries_.size()); }
    const std::vector<std::string>& all() const { return entries_; }
    std::string entry(int index) const;  // "" outside the entries
    std::optional<int> find(std::string_view entry) const;  // byte for byte

    // Appends, or in a sorted list inserts after the entries that do not sort after
    // it, so that equal entries keep the order they came in. The selected entry
    // stays selected. Returns where the entry went.
    int add(std::string entry);
    void clear();

    int selection() const { return selection_; }
    // An index outside the entries (-1 too) selects none.
    void select(int index);

    // The first entry that begins with prefix, letters compared without regard to
    // case; none when no entry does.
    std::optional<int> starting_with(std::string_view prefix) const;
    // Where a move by keys lands: by rows (negative upwards) from the selection,
    // kept within the entries; from none, a move down starts at the first entry.
    int moved_by(int rows) const;

private:
    bool sorted_ = false;
    std::vector<std::string> entries_;
    int selection_ = -1;
};

}  // namespace teeward::dialogs
