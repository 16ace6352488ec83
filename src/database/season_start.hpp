#pragma once
// What a reset of the low scores leaves behind for the recomputes after it, which
// must not bring back a record from a game played before the reset: the day of the
// reset, and for each slot how many of its games were stored then. Those games stay
// the first of the slot's list, whatever their dates say, as long as the list only
// grows at its end; dropping or removing a game of them lowers the count, emptying
// the slot clears it.
#include <cstdint>
#include <string>
#include <vector>

namespace teeward::database {

struct SeasonStart {
    std::string date;                        // the reset's day as MM/DD/YYYY; empty: never reset
    std::vector<std::int16_t> games_before;  // by slot (element 0 unused); a slot past its end has none

    bool in_effect() const { return !date.empty(); }
    int stored_before(int slot) const {
        const auto index = static_cast<std::size_t>(slot);
        return index < games_before.size() ? games_before[index] : 0;
    }
    // Game `number` of the slot left its list, the games after it moving up.
    void game_left(int slot, int number) {
        const auto index = static_cast<std::size_t>(slot);
        if (index < games_before.size() && number <= games_before[index]) --games_before[index];
    }
    void slot_emptied(int slot) {
        const auto index = static_cast<std::size_t>(slot);
        if (index < games_before.size()) games_before[index] = 0;
    }
};

}  // namespace teeward::database
