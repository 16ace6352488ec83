// The world-rules index (estimate): the rules' own worked examples, the count
// table, the roundings, the low index and its caps, exceptional scores and the
// order of play.
#include "handicap/world_rules.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace teeward::handicap::world {
namespace {

using database::CalendarDate;

// The date of the day `days` after 1 January 2024, as MM/DD/YYYY.
std::string date_after(int days) {
    CalendarDate date{2024, 1, 1};
    while (days-- > 0) {
        if (++date.day > database::days_in_month(date.month, date.year)) {
            date.day = 1;
            if (++date.month > 12) {
                date.month = 1;
                ++date.year;
            }
        }
    }
    char text[40];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", date.month, date.day, date.year);
    return text;
}

// Games whose differentials are these tenths: gross 100 at slope 113 on a course
// rated 100 - differential, one a day from first_day on.
class Record {
public:
    Record& add(const std::vector<int>& differentials, int first_day) {
        for (const int differential : differentials) {
            dates_.push_back(date_after(first_day++));
            ratings_.push_back(static_cast<float>((1000 - differential) / 10.0));
        }
        return *this;
    }
    Record& repeat(int differential, int count, int first_day) {
        return add(std::vector<int>(static_cast<std::size_t>(count), differential), first_day);
    }
    WorldRulesWorking work() const {
        std::vector<StoredGame> games;
        for (std::size_t i = 0; i < dates_.size(); ++i)
            games.push_back({static_cast<int>(i) + 1, 100, ratings_[i], 113.0f, dates_[i]});
        return world_rules_index(games, Settings{113.0f, nullptr, 2026});
    }

private:
    std::vector<std::string> dates_;
    std::vector<float> ratings_;
};

TEST(WorldRules, TheRulesWorkedExamples) {
    struct Case {
        const char* source;
        std::vector<int> differentials;  // tenths, in the order of play
        int index;                       // tenths, after the last
    };
    const std::vector<Case> cases = {
        {"Rules of Handicapping, interpretations of Rule 5: an initial index from 3 scores", {153, 152, 166}, 132},
        {"Rules of Handicapping, interpretations of Rule 5: another initial index from 3 scores",
         {407, 424, 361},
         341},
        {"Rules of Handicapping, interpretations of Rule 5: the same player after 3 more scores",
         {407, 424, 361, 459, 436, 450},
         374},
        {"Rule 5.2a, rounding to the nearest tenth: an average of -1.55 (7 scores, the lowest 2) is -1.5",
         {-15, -16, 200, 200, 200, 200, 200},
         -15},
        {"Rule 5.2a, rounding to the nearest tenth: an average of -1.54 (15 scores, the lowest 5) is -1.5",
         {-15, -15, -15, -16, -16, 200, 200, 200, 200, 200, 200, 200, 200, 200, 200},
         -15},
    };
    for (const Case& c : cases) {
        const WorldRulesWorking working = Record().add(c.differentials, 0).work();
        EXPECT_EQ(working.current_index(), c.index) << c.source;
    }
}

TEST(WorldRules, TheSoftAndHardCapsOfTheRules) {
    struct Case {
        const char* source;
        int low;         // tenths: 20 games that set the low index
        int calculated;  // tenths: 20 games after them
        int index;
        bool soft, hard;
    };
    const std::vector<Case> cases = {
        {"Rule 5.8, soft cap: 11.6 with a low index of 6.5", 65, 116, 106, true, false},
        {"Rule 5.8, hard cap: 18.2 with a low index of 10.2", 102, 182, 152, true, true},
        {"Rule 5.8, soft cap: 13.4 with a low index of 10.0", 100, 134, 132, true, false},
        {"Rule 5.8: a rise of 3.0 exactly is not capped", 100, 130, 130, false, false},
    };
    for (const Case& c : cases) {
        // 5 games 2.0 above the low index, then 15 at it: no index of the first 20
        // is below it (after 3 games, 2.0 comes off the lowest).
        const WorldRulesWorking working =
            Record().repeat(c.low + 20, 5, 0).repeat(c.low, 15, 5).repeat(c.calculated, 20, 20).work();
        const IndexStep& last = working.games.back().after;
        EXPECT_EQ(last.calculated, c.calculated) << c.source;
        ASSERT_TRUE(last.low) << c.source;
        EXPECT_EQ(last.low->index, c.low) << c.source;
        EXPECT_EQ(last.index, c.index) << c.source;
        EXPECT_EQ(last.soft_cap, c.soft) << c.source;
        EXPECT_EQ(last.hard_cap, c.hard) << c.source;
    }
}

TEST(WorldRules, TheExceptionalScoreOfTheRules) {
    // Rule 5.9, the example of an exceptional score: an index of 14.8, a new
    // differential of 6.8, 8.0 below it; the lowest 8 of the 20 would give 13.5,
    // and with 1.0 off each of the 20 give 12.5.
    const WorldRulesWorking working =
        Record().add({172}, 0).repeat(200, 12, 1).add({144, 144, 144, 145, 145, 145, 145}, 13).add({68}, 20).work();
    ASSERT_EQ(working.games.size(), 21u);
    const PlayedGame& before = working.games[19];
    EXPECT_EQ(before.after.index, 148);
    for (std::size_t i = 0; i < 20; ++i) EXPECT_EQ(working.games[i].exceptional, 0) << i;

    const PlayedGame& exceptional = working.games[20];
    EXPECT_EQ(exceptional.index_before, 148);
    EXPECT_EQ(exceptional.exceptional, 10);
    EXPECT_EQ(exceptional.after.sum, 1080 - 80);  // 13.5 x 8, then 1.0 off each of the 8
    for (const WindowEntry& entry : exceptional.after.window) {
        EXPECT_EQ(entry.reduction, 10);
        EXPECT_EQ(entry.adjusted, entry.differential - 10);
    }
    EXPECT_EQ(exceptional.after.index, 125);
}

TEST(WorldRules, ExceptionalReductionsAddUpAndLeaveWithTheirGames) {
    EXPECT_EQ(exceptional_reduction(148, 68 * 113, 113), 10);   // 8.0 below
    EXPECT_EQ(exceptional_reduction(148, 78 * 113, 113), 10);   // 7.0 below
    EXPECT_EQ(exceptional_reduction(148, 79 * 113, 113), 0);    // 6.9 below
    EXPECT_EQ(exceptional_reduction(148, 48 * 113, 113), 20);   // 10.0 below
    EXPECT_EQ(exceptional_reduction(148, 781, 10), 0);          // 6.99 below: the unrounded differential

    // Two exceptional scores: each reduces the games up to it, the two reductions
    // adding up on the games before both.
    Record record;
    record.repeat(300, 5, 0).add({150}, 5).add({50}, 6);
    WorldRulesWorking working = record.work();
    EXPECT_EQ(working.games[5].index_before, 300);  // the lowest of 5
    EXPECT_EQ(working.games[5].exceptional, 20);    // 15.0 is 15.0 below 30.0
    const IndexStep& after = working.games[6].after;
    ASSERT_EQ(after.window.size(), 7u);
    const int second = working.games[6].exceptional;
    EXPECT_GT(second, 0);
    EXPECT_EQ(after.window[0].reduction, 20 + second);
    EXPECT_EQ(after.window[5].reduction, 20 + second);
    EXPECT_EQ(after.window[6].reduction, second);

    // 20 more games later, the exceptional ones have left the 20, and their reductions with them.
    record.repeat(300, 20, 7);
    working = record.work();
    for (const WindowEntry& entry : working.games.back().after.window) EXPECT_EQ(entry.reduction, 0);
}

TEST(WorldRules, TheCountOfTheMostRecent20) {
    struct Row {
        int n, counted, adjustment;
    };
    const std::vector<Row> table = {
        {0, 0, 0},   {1, 0, 0},   {2, 0, 0},   {3, 1, -20}, {4, 1, -10}, {5, 1, 0},   {6, 2, -10},
        {7, 2, 0},   {8, 2, 0},   {9, 3, 0},   {10, 3, 0},  {11, 3, 0},  {12, 4, 0},  {13, 4, 0},
        {14, 4, 0},  {15, 5, 0},  {16, 5, 0},  {17, 6, 0},  {18, 6, 0},  {19, 7, 0},  {20, 8, 0},
        {21, 8, 0},  {22, 8, 0},  {23, 8, 0},  {24, 8, 0},  {25, 8, 0},
    };
    for (const Row& row : table) {
        const CountRule rule = counted_differentials(row.n);
        EXPECT_EQ(rule.counted, row.counted) << row.n;
        EXPECT_EQ(rule.adjustment, row.adjustment) << row.n;
    }
    // The engine takes the table over its window: 25 games, the most recent 20.
    const WorldRulesWorking working = Record().repeat(100, 25, 0).work();
    for (std::size_t n = 1; n <= 25; ++n) {
        const IndexStep& step = working.games[n - 1].after;
        const CountRule rule = counted_differentials(static_cast<int>(n));
        EXPECT_EQ(step.window.size(), std::min<std::size_t>(n, 20)) << n;
        EXPECT_EQ(step.rule.counted, rule.counted) << n;
        int counted = 0;
        for (const WindowEntry& entry : step.window) counted += entry.counted_place > 0;
        EXPECT_EQ(counted, rule.counted) << n;
        EXPECT_EQ(step.index.has_value(), n >= 3) << n;
        if (step.index) {
            EXPECT_EQ(*step.index, 100 + rule.adjustment) << n;
        }
    }
    EXPECT_EQ(working.games.back().after.window.front().game_number, 6);
}

TEST(WorldRules, NoIndexAbove54) {
    const WorldRulesWorking working = Record().repeat(700, 5, 0).work();
    EXPECT_EQ(working.current_index(), 540);
    EXPECT_TRUE(working.games.back().after.limited);
    EXPECT_EQ(working.games.back().after.calculated, 700);
}

TEST(WorldRules, DifferentialsAreRoundedFromTheExactDecimals) {
    struct Case {
        std::int16_t gross;
        float rating, slope;
        int pcc;
        int differential;  // tenths
    };
    const std::vector<Case> cases = {
        {70, 68.45f, 113, 0, 16},    // 1.55 gives 1.6
        {70, 71.55f, 113, 0, -15},   // -1.55 gives -1.5
        {70, 71.54f, 113, 0, -15},   // -1.54 gives -1.5
        {70, 71.56f, 113, 0, -16},
        {90, 71.2f, 125, 0, 170},    // 113 / 125 x 18.8 = 16.9952
        {90, 71.2f, 125, 1, 161},    // 113 / 125 x 17.8 = 16.0912
        {90, 71.2f, 125, -1, 179},   // 113 / 125 x 19.8 = 17.8992
        {85, 72.0f, 0, 0, 130},      // no slope: the default, 113
    };
    for (const Case& c : cases) {
        database::CourseList courses;
        courses.held = true;
        courses.conditions.push_back({CalendarDate{2024, 5, 1}, c.pcc});
        const StoredGame game{1, c.gross, c.rating, c.slope, "05/01/24"};
        const WorldRulesWorking working = world_rules_index(std::span(&game, 1), Settings{113.0f, &courses, 2026});
        ASSERT_TRUE(working.games[0].differential);
        const DifferentialWorking& d = *working.games[0].differential;
        EXPECT_EQ(d.differential, c.differential) << c.gross << " " << c.rating << " " << c.pcc;
        EXPECT_EQ(d.pcc, c.pcc);
        EXPECT_EQ(d.default_slope, c.slope == 0.0f);
    }
}

TEST(WorldRules, TheLowIndexIsOfThe365DaysBeforeTheGame) {
    // 20 games at 6.5 from 1 January 2024, 20 at 8.0 from 1 March, then 20 at 14.0
    // from 1 June 2025.
    Record record;
    record.repeat(65, 20, 0).repeat(80, 20, 60).repeat(140, 20, 517);
    const WorldRulesWorking working = record.work();

    // Game 40 (03/20/2024): the low index is the 4.5 after game 3 (6.5 - 2.0), of
    // the same year, so 8.0 is held at 4.5 + 3.0 + 0.5 / 2.
    const IndexStep& spring = working.games[39].after;
    ASSERT_TRUE(spring.low);
    EXPECT_EQ(spring.low->index, 45);
    EXPECT_EQ(spring.low->game_number, 3);
    EXPECT_FALSE(spring.low->in_effect_at_start);
    EXPECT_EQ(spring.index, 78);

    // Game 60 (06/20/2025): the 365 days begin on 06/20/2024; game 3 is long
    // before them, and game 40's 7.8 was still in effect when they began.
    const IndexStep& last = working.games.back().after;
    ASSERT_TRUE(last.low);
    EXPECT_EQ(last.low->index, 78);
    EXPECT_EQ(last.low->game_number, 40);
    EXPECT_EQ(last.low->date, "03/20/2024");
    EXPECT_TRUE(last.low->in_effect_at_start);
    EXPECT_EQ(last.calculated, 140);
    EXPECT_TRUE(last.soft_cap);
    EXPECT_EQ(last.index, 124);  // 7.8 + 3.0 + 3.2 / 2

    // Before 20 are held, no low index and no cap.
    EXPECT_FALSE(working.games[18].after.low);
    EXPECT_TRUE(working.games[19].after.low);
}

TEST(WorldRules, GamesArePlayedInTheOrderOfTheirDays) {
    const std::vector<StoredGame> games = {{1, 90, 70.0f, 113.0f, "03/01/24"},
                                           {2, 95, 70.0f, 113.0f, "12/21/96"},
                                           {3, 88, 70.0f, 113.0f, "1/15/2024"}};
    const WorldRulesWorking working = world_rules_index(games, Settings{113.0f, nullptr, 2026});
    EXPECT_FALSE(working.stored_order);
    EXPECT_TRUE(working.warnings.empty());
    ASSERT_EQ(working.games.size(), 3u);
    EXPECT_EQ(working.games[0].game_number, 2);  // 1996
    EXPECT_EQ(working.games[1].game_number, 3);
    EXPECT_EQ(working.games[2].game_number, 1);
    EXPECT_EQ(working.game(1)->after.index, 180 - 20);  // the lowest, 18.0, less 2.0
}

TEST(WorldRules, ADateThatReadsAsNoDayKeepsTheStoredOrder) {
    const std::vector<StoredGame> games = {{1, 90, 70.0f, 113.0f, "03/01/24"},
                                           {2, 95, 70.0f, 113.0f, "13/45/96"},
                                           {3, 88, 70.0f, 113.0f, "01/15/24"},
                                           {4, 88, 70.0f, 0.0f, "01/16/24"}};
    const WorldRulesWorking working = world_rules_index(games, Settings{0.0f, nullptr, 2026});
    EXPECT_TRUE(working.stored_order);
    ASSERT_EQ(working.games.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(working.games[static_cast<std::size_t>(i)].game_number, i + 1);
    ASSERT_EQ(working.warnings.size(), 2u);
    EXPECT_EQ(warning_text(working.warnings[0]),
              "Game 2: the date \"13/45/96\" is not a calendar date, so the games are taken in their stored order.");
    // Game 4 has no slope and the set no default slope: no differential, the index stays.
    EXPECT_EQ(warning_text(working.warnings[1]),
              "Game 4 (01/16/24): its course rating or slope cannot be used, so it has no differential.");
    EXPECT_FALSE(working.games[3].differential);
    EXPECT_EQ(working.games[3].after.index, working.games[2].after.index);
    EXPECT_EQ(working.current_index(), 180 - 20);
}

TEST(WorldRules, AStoredSetGivesItsSlotsGames) {
    database::ScoreDatabase db;
    db.create_tables(2, 5);
    db.default_slope = 113.0f;
    db.highest_player = 1;
    db.game(1, 1) = {90, "05/01/24", 70.0f, 113.0f};
    db.game(1, 2) = {91, "05/02/24", 70.0f, 0.0f};
    db.game(1, 3) = {92, "05/03/24", 70.0f, 113.0f};
    db.courses.held = true;
    db.courses.conditions.push_back({CalendarDate{2024, 5, 2}, 2});
    const WorldRulesWorking working = world_rules_index(db, 1, 2026);
    ASSERT_EQ(working.games.size(), 3u);
    EXPECT_EQ(working.games[1].differential->pcc, 2);
    EXPECT_EQ(working.games[1].differential->differential, 190);
    EXPECT_EQ(working.current_index(), 190 - 20);
}

}  // namespace
}  // namespace teeward::handicap::world
