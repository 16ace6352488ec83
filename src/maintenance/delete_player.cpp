#include "maintenance/delete_player.hpp"

#include "players/player_selection.hpp"

namespace teeward::maintenance {

void delete_player(shell::Context& ctx) {
    for (;;) {
        ctx.ui.text = players::usual_prompt;
        const auto selection = players::select_player(ctx.ui, ctx.db, false);
        // A chosen line that names no slot (slot 0) is treated like Cancel.
        if (selection.cancelled() || selection.slot == 0) return;
        ctx.ui.text = "Delete " + ctx.db.name(selection.slot);
        if (!ctx.ui.yes_no()) continue;  // No: pick again
        // Other players keep their numbers; the freed slot can be taken again.
        ctx.db.clear_slot(selection.slot);
        ctx.db.recompute_highest_player();
        return;
    }
}

}  // namespace teeward::maintenance
