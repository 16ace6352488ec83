#pragma once
// Picks a player by name from a sorted list of every used slot, optionally with
// "*** ALL ***".
#include <string>
#include <string_view>

#include "database/score_database.hpp"
#include "dialogs/procedures.hpp"

namespace teeward::session {

inline constexpr const char* usual_prompt = "Select player's name and click on Ok";

struct Selection {
    std::string chosen;  // the name; "ALL"; empty when cancelled
    int slot = 0;        // 0 when cancelled or ALL
    bool all = false;
    bool cancelled() const { return chosen.empty(); }
};

// The prompt stands above the list.
Selection select_player(dialogs::Dialogs& ui, const database::ScoreDatabase& db, std::string_view prompt,
                        bool all_option);

}  // namespace teeward::session
