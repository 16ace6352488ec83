#include "maintenance/delete_player.hpp"

#include "session/player_selection.hpp"

namespace teeward::maintenance {

void delete_player(session::Context& ctx) {
    for (;;) {
        const auto selection = session::select_player(ctx.ui, ctx.db, session::usual_prompt, false);
        // A chosen line that names no slot (slot 0) is treated like Cancel.
        if (selection.cancelled() || selection.slot == 0) return;
        if (!ctx.ui.yes_no("Delete " + ctx.db.name(selection.slot))) continue;  // No: pick again
        // Other players keep their numbers; the freed slot can be taken again.
        ctx.db.clear_slot(selection.slot);
        ctx.db.recompute_highest_player();
        return;
    }
}

}  // namespace teeward::maintenance
