#include "session/player_selection.hpp"

namespace teeward::session {
namespace {

using dialogs::ControlId;
using dialogs::Handle;

constexpr ControlId prompt_id = 4000;
constexpr ControlId list_id = 3000;
constexpr ControlId ok_id = 1000;
constexpr ControlId cancel_id = 2000;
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
    auto& service = ui.service();
    // Window 400 x 440; the list is 0.8 of its width, centred, between the prompt and
    // the buttons, which stand at a third and two thirds of the free width.
    const Handle window = service.create_window(dialogs::FrameKind::no_caption, "", 70, 5, 400, 440);
    service.add_static(window, prompt_id, 0, 8, 400, 75, dialogs::Align::centred, prompt);
    const Handle list = service.add_list(window, list_id, 40, 91, 320, 299, true);
    if (all_option) service.add_list_entry(list, all_entry);
    for (int slot = 1; slot <= db.player_capacity; ++slot) {
        if (!db.name(slot).empty()) service.add_list_entry(list, db.name(slot));
    }
    service.add_button(window, ok_id, 116, 402, 50, 25, true, "&Ok");
    service.add_button(window, cancel_id, 233, 402, 50, 25, false, "&Cancel");
    service.select_list(list, 0);
    service.set_focus(list);

    Selection selection;
    for (;;) {
        const auto event = ui.wait_command();
        if (event.id == cancel_id) break;
        if (event.id != ok_id &&
            !(event.id == list_id && event.notification == dialogs::Notification::double_click)) {
            continue;
        }
        // No line selected (an empty list), or one naming no player, chooses nothing:
        // the caller sees a cancelled choice.
        const int index = service.list_selection(list);
        if (index < 0) break;
        const std::string line = service.read_list_entry(list, index);
        const std::string_view chosen = without_trailing_blanks(line);
        if (all_option && chosen == all_entry) {
            selection.chosen = "ALL";
            selection.all = true;
        } else if (const int slot = slot_named(db, chosen); slot != 0) {
            selection.chosen = db.name(slot);
            selection.slot = slot;
        }
        break;
    }
    service.destroy(window);
    return selection;
}

}  // namespace teeward::session
