/*
 * Keeps player names and game records in two flat tables sized by create_tables, and edits each
 * slot's games as a list packed from number 1. The first record with gross 0 ends that list, so a
 * removal shifts later records down instead of leaving a gap. Edits that drop games also tell
 * season_start, whose counts refer to the first games of the same list.
 */
#include "database/score_database.hpp"

#include "platform/io_error.hpp"

namespace teeward::database {

void ScoreDatabase::discard() { *this = ScoreDatabase{}; }

void ScoreDatabase::create_tables(std::int16_t players, std::int16_t games) {
    // Tested before anything changes, so a refused size leaves the old tables standing. 127
    // players of 127 games need 128 x 128 = 16384 elements and just fit.
    if (players < 1 || games < 1 ||
        static_cast<long>(players + 1) * static_cast<long>(games + 1) > table_limit) {
        throw platform::IoError(platform::code::out_of_memory, "");
    }
    // Made in place, not copied from an empty record: a copied string is a call
    // per game.
    names_.clear();
    names_.resize(static_cast<std::size_t>(players) + 1);
    games_.clear();
    games_.resize((static_cast<std::size_t>(players) + 1) * (static_cast<std::size_t>(games) + 1));
    season_start = SeasonStart{};
    courses = CourseList{};
    player_capacity = players;
    games_per_player = games;
    highest_player = 0;  // the new tables hold no player
}

int ScoreDatabase::stored_game_count(int slot) const {
    for (int number = 1; number <= games_per_player; ++number) {
        if (game(slot, number).gross == 0) return number - 1;
    }
    return games_per_player;
}

// On a full list this already drops the oldest game, so call it only when a game will be written
// at the number returned.
int ScoreDatabase::next_game_number(int slot) {
    const int count = stored_game_count(slot);
    if (count < games_per_player) return count + 1;
    shift_list(slot);
    return games_per_player;
}

void ScoreDatabase::shift_list(int slot) {
    // Copies, not moves: the last game keeps its contents until it is overwritten.
    for (int number = 1; number < games_per_player; ++number) {
        game(slot, number) = game(slot, number + 1);
    }
    season_start.game_left(slot, 1);
}

void ScoreDatabase::remove_game(int slot, int number) {
    for (int k = number; k < games_per_player; ++k) game(slot, k) = game(slot, k + 1);
    game(slot, games_per_player) = GameRecord{};
    season_start.game_left(slot, number);
}

void ScoreDatabase::clear_slot(int slot) {
    name(slot).clear();
    for (int number = 1; number <= games_per_player; ++number) game(slot, number) = GameRecord{};
    season_start.slot_emptied(slot);
}

void ScoreDatabase::recompute_highest_player() {
    // Ends at 0 when no slot has a name.
    int slot = player_capacity;
    while (slot >= 1 && name(slot).empty()) --slot;
    highest_player = static_cast<std::int16_t>(slot);
}

}  // namespace teeward::database
