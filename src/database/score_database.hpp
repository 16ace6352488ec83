#pragma once
// The whole in-memory state of one data file set: capacities, settings, player
// slots with their games, and the four low-score records. Slots run 1..player
// capacity and game numbers 1..games per player; element 0 of every index exists
// and is never used, so an unset holder (0) points at it.
#include <cstdint>
#include <string>
#include <vector>

#include "database/course_list.hpp"
#include "database/game_date.hpp"
#include "database/season_start.hpp"
#include "platform/table_memory.hpp"

namespace teeward::database {

inline constexpr std::int16_t no_score = 32000;  // a low-score record without a score

struct GameRecord {
    std::int16_t gross = 0;  // 0 marks an empty game
    GameDate date;           // MM/DD/YY as typed, normalised
    float rating = 0.0f;
    float slope = 0.0f;  // 0 means none
};
// A table holds one for every game of every player, made present at every load.
static_assert(sizeof(GameRecord) <= 20);

struct LowRecord {
    std::int16_t value = no_score;
    std::int16_t holder = 0;  // player slot; meaningful only while value != no_score
};

class ScoreDatabase {
public:
    // Each game table is one block of at most 65,536 bytes: with 4-byte floats,
    // (players + 1) x (games + 1) may not exceed this many elements.
    static constexpr long table_limit = 16384;

    std::int16_t player_capacity = 0;
    std::int16_t games_per_player = 0;

    float reserved = 0.0f;  // only written back as read
    float default_rating = 0.0f;
    float default_slope = 0.0f;
    float handicap_fraction = 0.0f;  // percentage / 100; 0 = not set yet
    std::string page_heading;
    std::int16_t highest_player = 0;

    LowRecord season_gross, season_net, today_gross, today_net;
    SeasonStart season_start;  // since the last reset of the low scores, if any
    CourseList courses;        // the set's course list, when it has one

    std::string today_date;      // MM/DD/YY
    std::string data_directory;  // as read from the settings file
    std::string base_path;       // data directory + set name, no extension
    bool read_only = false;      // loaded while another program holds the set for changes

    // Discards every table and setting (the initial state).
    void discard();
    // New empty tables for P slots of G games; throws IoError(7) when a game table
    // would exceed the limit or either capacity is below 1.
    void create_tables(std::int16_t players, std::int16_t games);

    std::string& name(int slot) { return names_[static_cast<std::size_t>(slot)]; }
    const std::string& name(int slot) const { return names_[static_cast<std::size_t>(slot)]; }
    GameRecord& game(int slot, int number) { return games_[index(slot, number)]; }
    const GameRecord& game(int slot, int number) const { return games_[index(slot, number)]; }

    // Games before the first empty one; games_per_player when none is empty.
    int stored_game_count(int slot) const;
    // Where a new game goes: n + 1, or (after shifting a full list) games_per_player.
    int next_game_number(int slot);
    // Game k takes game k + 1 for k = 1..G-1; the oldest is lost.
    void shift_list(int slot);
    // Game `number` is removed: the games after it move up one place, as in a shift,
    // and the last place becomes an empty game.
    void remove_game(int slot, int number);
    void clear_slot(int slot);
    void recompute_highest_player();

private:
    std::size_t index(int slot, int number) const {
        return static_cast<std::size_t>(slot) * static_cast<std::size_t>(games_per_player + 1) +
               static_cast<std::size_t>(number);
    }
    std::vector<std::string> names_;
    // Made and filled whole at every load: its pages come already present.
    std::vector<GameRecord, platform::TableAllocator<GameRecord>> games_;
};

}  // namespace teeward::database
