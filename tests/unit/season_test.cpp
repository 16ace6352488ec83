// The new season after a reset of the low scores: which games the recompute takes,
// how the counts follow the lists, and the season start file.
#include "database/season.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/data_files.hpp"
#include "maintenance/low_score_recompute.hpp"
#include "platform/io_error.hpp"
#include "support/memory_file_system.hpp"

namespace teeward::database {
namespace {

TEST(CalendarDay, ReadsMonthDayAndYearOfTwoOrFourDigits) {
    struct Case {
        const char* date;
        int near_year;
        long day;  // 0: reads as no day
    };
    const std::vector<Case> cases = {
        {"12/21/96", 1996, 19961221}, {"12/21/96", 2026, 19961221}, {"01/05/26", 2026, 20260105},
        {"1/5/26", 2026, 20260105},   {"03/05/75", 2026, 20750305}, {"03/05/76", 2026, 19760305},
        {"12/31/1926", 2026, 19261231}, {"01/01/2126", 2026, 21260101}, {"01/05/00", 1999, 20000105},
        {"13/01/96", 1996, 0},        {"00/10/96", 1996, 0},       {"12/32/96", 1996, 0},
        {"12/21/996", 1996, 0},       {"12-21-96", 1996, 0},       {"x", 1996, 0},
        {"", 1996, 0},                {"12/21/", 1996, 0},         {"+1/21/96", 1996, 0},
        {"12/2 /96", 1996, 0},
    };
    for (const auto& c : cases) {
        const auto day = calendar_day(c.date, c.near_year);
        EXPECT_EQ(day.value_or(0), c.day) << c.date << " near " << c.near_year;
    }
}

class Season : public ::testing::Test {
protected:
    void SetUp() override {
        db.create_tables(4, 6);
        db.today_date = "03/01/26";
        db.default_slope = 113;
        db.handicap_fraction = 1.0f;
    }
    void add(int slot, std::vector<GameRecord> games) {
        db.name(slot) = "P" + std::to_string(slot);
        for (std::size_t i = 0; i < games.size(); ++i) db.game(slot, static_cast<int>(i) + 1) = games[i];
        if (slot > db.highest_player) db.highest_player = static_cast<std::int16_t>(slot);
    }
    ScoreDatabase db;
};

TEST_F(Season, NoResetEveryGameCounts) {
    add(1, {{90, "x", 70, 113}, {91, "01/01/1900", 70, 113}});
    const SeasonGames season(db);
    EXPECT_TRUE(season.counts(1, 1));
    EXPECT_TRUE(season.counts(1, 2));
}

TEST_F(Season, GamesStoredAtTheResetNeverCountWhateverTheirDates) {
    // Dated before, on and after the reset's day, in another century, and no day.
    add(1, {{90, "02/28/26", 70, 113}, {91, "03/01/26", 70, 113}, {92, "03/02/26", 70, 113},
            {93, "03/05/2126", 70, 113}, {94, "abc", 70, 113}});
    start_new_season(db, "03-02-2026");  // past midnight: the set's day counts
    EXPECT_EQ(db.season_start.date, "03/01/2026");
    EXPECT_EQ(db.season_start.stored_before(1), 5);
    EXPECT_EQ(db.season_gross.value, no_score);
    // The games after the reset, each on its own line of the table below.
    struct Case {
        const char* date;
        bool counts;
    };
    const std::vector<Case> later = {{"02/28/26", false}, {"03/01/26", true},   {"03/02/26", true},
                                     {"12/31/2025", false}, {"03/01/2026", true}, {"03/05/1926", false},
                                     {"03/05/27", true},    {"12/31/75", true},  {"12/31/76", false},
                                     {"x", false}};
    for (const auto& c : later) {
        db.game(1, 6) = {80, c.date, 70, 113};
        const SeasonGames season(db);
        for (int k = 1; k <= 5; ++k) EXPECT_FALSE(season.counts(1, k)) << k;
        EXPECT_EQ(season.counts(1, 6), c.counts) << c.date;
    }
}

TEST_F(Season, TheCountsFollowShiftsRemovalsAndEmptiedSlots) {
    add(1, {{90, "02/01/26", 70, 113}, {91, "02/02/26", 70, 113}, {92, "02/03/26", 70, 113},
            {93, "02/04/26", 70, 113}, {94, "02/05/26", 70, 113}, {95, "02/06/26", 70, 113}});
    add(2, {{80, "02/01/26", 70, 113}, {81, "02/02/26", 70, 113}});
    add(3, {{70, "02/01/26", 70, 113}});
    start_new_season(db, "03-01-2026");

    // A full list drops its oldest game for a new one, which counts.
    EXPECT_EQ(db.next_game_number(1), 6);
    db.game(1, 6) = {85, "03/01/26", 70, 113};
    EXPECT_EQ(db.season_start.stored_before(1), 5);
    EXPECT_TRUE(SeasonGames(db).counts(1, 6));

    // A game of the old season removed, then one of the new.
    db.game(2, 3) = {78, "03/02/26", 70, 113};
    db.remove_game(2, 1);
    EXPECT_EQ(db.season_start.stored_before(2), 1);
    EXPECT_EQ(db.game(2, 2).gross, 78);
    EXPECT_EQ(db.game(2, 3).gross, 0);
    db.remove_game(2, 2);
    EXPECT_EQ(db.season_start.stored_before(2), 1);

    // A slot emptied and taken by a new player starts with nothing of the old season.
    db.clear_slot(3);
    EXPECT_EQ(db.season_start.stored_before(3), 0);
    add(3, {{75, "03/03/26", 70, 113}});
    EXPECT_TRUE(SeasonGames(db).counts(3, 1));
}

TEST_F(Season, TheRecomputeBringsNothingBackFromBeforeTheReset) {
    add(1, {{72, "03/01/26", 70, 113}, {90, "02/01/26", 70, 113}});
    add(2, {{88, "03/01/26", 70, 113}});
    start_new_season(db, "03-01-2026");
    maintenance::recompute_low_records(db);
    for (const LowRecord* record : {&db.season_gross, &db.season_net, &db.today_gross, &db.today_net})
        EXPECT_EQ(record->value, no_score);

    // A corrected game of the old season stays of it; a new game of today counts.
    db.game(1, 1).gross = 60;
    db.game(2, 2) = {89, "03/01/26", 70, 113};
    maintenance::recompute_low_records(db);
    EXPECT_EQ(db.season_gross.value, 89);
    EXPECT_EQ(db.season_gross.holder, 2);
    EXPECT_EQ(db.today_gross.value, 89);
    EXPECT_EQ(db.today_net.holder, 2);
}

constexpr const char* base = "\\TEEWRD\\GOLF";

TEST_F(Season, TheStartFileGoesWithEverySaveOfTheScoreFileAfterAReset) {
    testing::MemoryFileSystem fs;
    fs.make_directory("\\TEEWRD");
    db.base_path = base;
    add(1, {{72, "03/01/26", 70, 113}, {90, "02/01/26", 70, 113}});
    add(3, {{88, "03/01/26", 70, 113}});
    save_data_file_set(fs, db);
    EXPECT_FALSE(fs.exists(std::string(base) + ".RST"));  // never reset: no such file

    start_new_season(db, "03-01-2026");
    save_score_and_day_files(fs, db);
    EXPECT_EQ(fs.read_file(std::string(base) + ".RST"), "03/01/2026\r\n2\r\n0\r\n1\r\n");
    db.remove_game(1, 1);
    save_data_file_set(fs, db);
    EXPECT_EQ(fs.read_file(std::string(base) + ".RST"), "03/01/2026\r\n1\r\n0\r\n1\r\n");

    ScoreDatabase back;
    back.base_path = base;
    load_name_file(fs, back);
    load_score_file(fs, back);
    load_season_start(fs, back);
    EXPECT_EQ(back.season_start.date, "03/01/2026");
    EXPECT_EQ(back.season_start.games_before, (std::vector<std::int16_t>{0, 1, 0, 1, 0}));
}

TEST_F(Season, AStartFileNotAsWrittenIsDamaged) {
    testing::MemoryFileSystem fs;
    fs.make_directory("\\TEEWRD");
    db.base_path = base;
    const std::string path = std::string(base) + ".RST";
    const std::vector<std::string> damaged = {
        "",                                     // no date
        "03/01/26\r\n1\r\n",                    // a two-digit year
        "13/01/2026\r\n",                       // no day
        "03/01/2026\r\n7\r\n",                  // more games than a list holds
        "03/01/2026\r\n-1\r\n",                 //
        "03/01/2026\r\n1 \r\n",                 //
        "03/01/2026\r\n1\r\n1\r\n1\r\n1\r\n1\r\n",  // more slots than the set has
        "03/01/2026\r\n1",                      // a line not ended
    };
    for (const auto& text : damaged) {
        fs.write_file(path, text);
        try {
            load_season_start(fs, db);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const platform::IoError& error) {
            EXPECT_EQ(error.code(), platform::code::damaged_file) << text;
        }
    }
    fs.write_file(path, "03/01/2026\r\n6\r\n0\r\n1\r\n2\r\n");
    load_season_start(fs, db);
    EXPECT_EQ(db.season_start.stored_before(4), 2);
}

}  // namespace
}  // namespace teeward::database
