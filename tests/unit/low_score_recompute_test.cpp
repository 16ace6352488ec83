#include <gtest/gtest.h>

#include <string>

#include "database/score_database.hpp"
#include "maintenance/low_score_recompute.hpp"

namespace {

using teeward::database::GameRecord;
using teeward::database::no_score;
using teeward::database::ScoreDatabase;

constexpr const char* today = "12/21/96";

class LowScoreRecompute : public ::testing::Test {
protected:
    void SetUp() override {
        db.create_tables(5, 10);
        db.today_date = today;
        db.default_slope = 113;
        db.handicap_fraction = 1.0f;
    }
    void add(int slot, const char* name, std::initializer_list<GameRecord> games) {
        db.name(slot) = name;
        int k = 1;
        for (const auto& g : games) db.game(slot, k++) = g;
        if (slot > db.highest_player) db.highest_player = static_cast<std::int16_t>(slot);
    }
    ScoreDatabase db;
};

TEST_F(LowScoreRecompute, WalksEveryStoredGameInSlotAndGameOrder) {
    // Five earlier games at 70.5 / 120 with lowest 85 give index 13.1; at slope 120
    // game 6 has course handicap 14, so its 88 nets 74.
    add(1, "Ann",
        {{85, "12/01/96", 70.5f, 120}, {90, "12/02/96", 70.5f, 120}, {92, "12/03/96", 70.5f, 120},
         {95, "12/04/96", 70.5f, 120}, {88, "12/05/96", 70.5f, 120}, {88, today, 70.5f, 120}});
    // Equal to Ann's 85, so Ann (the lower slot) keeps the season gross record;
    // the 60 after the empty game 2 is not one of Bob's games.
    add(2, "Bob", {{85, today, 70, 113}, {0, "", 0, 0}, {60, today, 70, 113}});
    // Slot 3 is free. Dave's 84 is the season's lowest gross, but its date is
    // today's only in another form.
    add(4, "Dave", {{84, "12/21/1996", 70, 113}});

    db.season_gross = {70, 3};
    db.today_net = {10, 3};
    teeward::maintenance::recompute_low_records(db);

    EXPECT_EQ(db.season_gross.value, 84);
    EXPECT_EQ(db.season_gross.holder, 4);
    EXPECT_EQ(db.season_net.value, 74);
    EXPECT_EQ(db.season_net.holder, 1);
    EXPECT_EQ(db.today_gross.value, 85);
    EXPECT_EQ(db.today_gross.holder, 2);
    EXPECT_EQ(db.today_net.value, 74);
    EXPECT_EQ(db.today_net.holder, 1);
}

TEST_F(LowScoreRecompute, EqualScoresKeepTheFirstSlot) {
    add(2, "Bob", {{80, today, 70, 113}});
    add(3, "Cy", {{80, today, 70, 113}});
    teeward::maintenance::recompute_low_records(db);
    for (const auto* record : {&db.season_gross, &db.season_net, &db.today_gross, &db.today_net}) {
        EXPECT_EQ(record->value, 80);
        EXPECT_EQ(record->holder, 2);
    }
}

TEST_F(LowScoreRecompute, WithoutGamesEveryRecordIsEmptyAndHoldersStay) {
    add(1, "Ann", {});
    db.season_gross = {70, 1};
    db.season_net = {65, 2};
    db.today_gross = {71, 3};
    db.today_net = {66, 4};
    teeward::maintenance::recompute_low_records(db);
    EXPECT_EQ(db.season_gross.value, no_score);
    EXPECT_EQ(db.season_net.value, no_score);
    EXPECT_EQ(db.today_gross.value, no_score);
    EXPECT_EQ(db.today_net.value, no_score);
    EXPECT_EQ(db.season_gross.holder, 1);
    EXPECT_EQ(db.season_net.holder, 2);
    EXPECT_EQ(db.today_gross.holder, 3);
    EXPECT_EQ(db.today_net.holder, 4);
}

}  // namespace
