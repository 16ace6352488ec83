#include "session/player_selection.hpp"

#include <vector>

#include "session/list_choice.hpp"

namespace teeward::session {
namespace {

constexpr const char* all_entry = "*** ALL ***";

std::string_view without_trailing_blanks(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// The lowest used slot whose name is the chosen line; failing that, the lowest whose
// name differs from it only by trailing blanks (a hand-edited name file can hold
// such a name). 0 when none matches.
int slot_named(const database::ScoreDatabase& db, std::string_view line) {
    for (int slot = 1; slot <= db.player_capacity; ++slot) {
        if (!db.name(slot).empty() && db.name(slot) == line) return slot;
    }
    for (int slot = 1; slot <= db.player_capacity; ++slot) {
        if (!db.name(slot).empty() && without_trailing_blanks(db.name(slot)) == line) return slot;
    }
    return 0;
}

}  // namespace

Selection select_player(dialogs::Dialogs& ui, const database::ScoreDatabase& db, std::string_view prompt,
                        bool all_option) {
    std::vector<std::string> names;
    if (all_option) names.emplace_back(all_entry);
    for (int slot = 1; slot <= db.player_capacity; ++slot) {
        if (!db.name(slot).empty()) names.push_back(db.name(slot));
    }
    Selection selection;
    // No line selected (an empty list), or one naming no player, chooses nothing:
    // the caller sees a cancelled choice.
    const auto choice = choose_from_list(ui, prompt, names, true);
    if (!choice) return selection;
    const std::string_view chosen = without_trailing_blanks(choice->text);
    if (all_option && chosen == all_entry) {
        selection.chosen = "ALL";
        selection.all = true;
    } else if (const int slot = slot_named(db, chosen); slot != 0) {
        selection.chosen = db.name(slot);
        selection.slot = slot;
    }
    return selection;
}

}  // namespace teeward::session
