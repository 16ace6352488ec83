#pragma once
// The window of a choice from a list, laid out as the player selection list: the
// prompt above, the list (sorted or in the order given), Ok and Cancel.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/procedures.hpp"

namespace teeward::session {

// The chosen entry's place in the list as shown (sorted lists in their order) and
// its text; nothing on Cancel or when no entry is selected (an empty list).
struct ListChoice {
    int index = 0;
    std::string text;
};
std::optional<ListChoice> choose_from_list(dialogs::Dialogs& ui, std::string_view prompt,
                                           const std::vector<std::string>& entries, bool sorted);

}  // namespace teeward::session
