#pragma once
// A set loaded while another program holds it for changes is open read-only: the
// reports work, every change is refused where it is asked for.
#include "session/context.hpp"

namespace teeward::session {

// True, after telling the user why, when the set is open read-only.
bool refuse_change(const database::ScoreDatabase& db, dialogs::Dialogs& ui);
inline bool refuse_change(Context& ctx) { return refuse_change(ctx.db, ctx.ui); }

}  // namespace teeward::session
