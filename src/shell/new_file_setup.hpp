#pragma once
// The two capacity questions of a new data file set, for its tables.
#include <cstdint>
#include <optional>

#include "dialogs/procedures.hpp"

namespace teeward::shell {

struct Capacities {
    std::int16_t players;
    std::int16_t games;  // for each player
};

// Nothing when the user cancels at the first question.
std::optional<Capacities> ask_capacities(dialogs::Dialogs& ui);

}  // namespace teeward::shell
