/*
 * Turns a change down with a beep and a message when the set is read-only; a caller goes on with
 * the change only on false.
 */
#include "session/read_only.hpp"

namespace teeward::session {

bool refuse_change(const database::ScoreDatabase& db, dialogs::Dialogs& ui) {
    if (!db.read_only) return false;
    ui.beep();
    ui.service().message_box(
        "This data file set is open read-only: another program holds it for changes, so nothing can be "
        "changed here.\rLoad it again once that program has ended.",
        "Read only", dialogs::style::exclamation + dialogs::style::ok);
    return true;
}

}  // namespace teeward::session
