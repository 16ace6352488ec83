/*
 * Exercises the in-memory tables of players and games: their size limit, the reset by creating or
 * discarding, and the upkeep of each player's list of games. Slots and game numbers count from 1,
 * with an unused element 0 allocated in both directions. A list has no stored length; it ends at
 * the first game whose gross is 0. The highest player is a stored value that has to be recomputed
 * after names change.
 */
#include "database/score_database.hpp"

#include <gtest/gtest.h>

#include "platform/io_error.hpp"

namespace teeward::database {
namespace {

// Asking for the next number can shift a full list, so it is done once for each game and its
// result used straight away. The gross must not be 0, or the game would not count as stored.
void add_game(ScoreDatabase& db, int slot, std::int16_t gross, const char* date) {
    GameRecord& game = db.game(slot, db.next_game_number(slot));
    game.gross = gross;
    game.date = date;
    game.rating = 70.3f;
    game.slope = 113.0f;
}

// Uses a new database for each call and returns 0 on success. The path must be empty because the
// error concerns memory and not a file.
int create_error(std::int16_t players, std::int16_t games) {
    ScoreDatabase db;
    try {
        db.create_tables(players, games);
    } catch (const platform::IoError& e) {
        EXPECT_TRUE(e.path().empty());
        return e.code();
    }
    return 0;
}

// The limit applies to (players + 1) x (games + 1), which may not exceed 16384. So 511 x 31 fits
// exactly and one more player does not. Zero and negative sizes get the same code, and the largest
// 16-bit sizes must not slip through by overflowing the product.
TEST(ScoreDatabase, TableLimit) {
    EXPECT_EQ(create_error(100, 30), 0);   // 101 x 31 = 3131
    EXPECT_EQ(create_error(511, 31), 0);   // 512 x 32 = 16384, the largest
    EXPECT_EQ(create_error(1, 1), 0);
    EXPECT_EQ(create_error(600, 30), platform::code::out_of_memory);  // 18631
    EXPECT_EQ(create_error(512, 31), platform::code::out_of_memory);  // 16416
    EXPECT_EQ(create_error(32767, 32767), platform::code::out_of_memory);
    EXPECT_EQ(create_error(0, 10), platform::code::out_of_memory);
    EXPECT_EQ(create_error(10, 0), platform::code::out_of_memory);
    EXPECT_EQ(create_error(-5, 10), platform::code::out_of_memory);
}

TEST(ScoreDatabase, CreateTablesGivesEmptyTablesWithElementZero) {
    ScoreDatabase db;
    db.create_tables(3, 2);
    db.name(3) = "Ann";
    db.game(3, 2).gross = 80;
    db.highest_player = 3;
    // Creating again without a discard must drop the old contents, including slot 3, which exists
    // in both tables.
    db.create_tables(4, 5);
    EXPECT_EQ(db.player_capacity, 4);
    EXPECT_EQ(db.games_per_player, 5);
    EXPECT_EQ(db.highest_player, 0);
    for (int slot = 0; slot <= 4; ++slot) {
        EXPECT_TRUE(db.name(slot).empty());
        for (int number = 0; number <= 5; ++number) {
            const GameRecord& g = db.game(slot, number);
            EXPECT_EQ(g.gross, 0);
            EXPECT_TRUE(g.date.empty());
            EXPECT_EQ(g.rating, 0.0f);
            EXPECT_EQ(g.slope, 0.0f);
        }
    }
}

TEST(ScoreDatabase, DiscardReturnsToTheInitialState) {
    ScoreDatabase db;
    db.create_tables(3, 2);
    db.default_rating = 70.3f;
    db.page_heading = "Club";
    db.base_path = "\\TEEWRD\\GOLF";
    db.today_date = "07/04/96";
    db.season_gross = {72, 1};
    db.discard();
    EXPECT_EQ(db.player_capacity, 0);
    EXPECT_EQ(db.games_per_player, 0);
    EXPECT_EQ(db.default_rating, 0.0f);
    EXPECT_TRUE(db.page_heading.empty());
    EXPECT_TRUE(db.base_path.empty());
    EXPECT_TRUE(db.today_date.empty());
    // An empty season record holds no_score and not merely a cleared structure, so it is compared
    // with that constant.
    EXPECT_EQ(db.season_gross.value, no_score);
}

TEST(ScoreDatabase, GameCountAndNextGameNumber) {
    ScoreDatabase db;
    db.create_tables(2, 4);
    EXPECT_EQ(db.stored_game_count(1), 0);
    EXPECT_EQ(db.next_game_number(1), 1);
    add_game(db, 1, 80, "a");
    add_game(db, 1, 81, "b");
    EXPECT_EQ(db.stored_game_count(1), 2);
    EXPECT_EQ(db.next_game_number(1), 3);
    EXPECT_EQ(db.stored_game_count(2), 0);
}

TEST(ScoreDatabase, AFullListDropsItsOldestGame) {
    ScoreDatabase db;
    db.create_tables(1, 3);
    add_game(db, 1, 80, "1");
    add_game(db, 1, 81, "2");
    add_game(db, 1, 82, "3");
    EXPECT_EQ(db.stored_game_count(1), 3);

    // With three of three games stored, the call moves games 2 and 3 down to 1 and 2 and returns
    // 3. It therefore changes the data and is not a plain query.
    EXPECT_EQ(db.next_game_number(1), 3);  // shifts first
    EXPECT_EQ(db.game(1, 1).gross, 81);
    EXPECT_EQ(db.game(1, 1).date, "2");
    EXPECT_EQ(db.game(1, 2).gross, 82);
    EXPECT_EQ(db.game(1, 2).date, "3");
    // The last game keeps its contents until the new game overwrites it.
    EXPECT_EQ(db.game(1, 3).gross, 82);
    EXPECT_EQ(db.game(1, 3).date, "3");
    EXPECT_EQ(db.game(1, 3).rating, 70.3f);
}

TEST(ScoreDatabase, ZeroInTheMiddleEndsTheList) {
    ScoreDatabase db;
    db.create_tables(1, 5);
    // The games 83 and 84 behind the gap are not counted, and the next game goes into the gap at
    // number 3.
    const std::int16_t grosses[] = {80, 81, 0, 83, 84};
    for (int number = 1; number <= 5; ++number) db.game(1, number).gross = grosses[number - 1];
    EXPECT_EQ(db.stored_game_count(1), 2);
    EXPECT_EQ(db.next_game_number(1), 3);
}

TEST(ScoreDatabase, CapacityOneByOne) {
    ScoreDatabase db;
    db.create_tables(1, 1);
    add_game(db, 1, 90, "first");
    EXPECT_EQ(db.stored_game_count(1), 1);
    // With room for one game there is nothing to shift, so the new game simply replaces the old
    // one.
    add_game(db, 1, 85, "second");
    EXPECT_EQ(db.stored_game_count(1), 1);
    EXPECT_EQ(db.game(1, 1).gross, 85);
    EXPECT_EQ(db.game(1, 1).date, "second");
}

TEST(ScoreDatabase, ClearSlotAndHighestPlayer) {
    ScoreDatabase db;
    db.create_tables(5, 2);
    db.name(2) = "Ann";
    db.name(4) = "Bob";
    add_game(db, 4, 80, "x");
    db.recompute_highest_player();
    EXPECT_EQ(db.highest_player, 4);

    // Clearing a slot empties the name and the games but leaves a gap: the players behind it keep
    // their numbers.
    db.clear_slot(4);
    EXPECT_TRUE(db.name(4).empty());
    EXPECT_EQ(db.game(4, 1).gross, 0);
    EXPECT_TRUE(db.game(4, 1).date.empty());
    EXPECT_EQ(db.game(4, 1).rating, 0.0f);
    EXPECT_EQ(db.game(4, 1).slope, 0.0f);
    db.recompute_highest_player();
    // The search passes over the empty slots 3 and 4 and stops at Ann in slot 2.
    EXPECT_EQ(db.highest_player, 2);

    db.name(5) = "Cy";  // the last slot
    db.recompute_highest_player();
    EXPECT_EQ(db.highest_player, 5);

    db.clear_slot(2);
    db.clear_slot(5);
    db.recompute_highest_player();
    // With no name left the result is 0, which is no valid player number.
    EXPECT_EQ(db.highest_player, 0);
}

}  // namespace
}  // namespace teeward::database
