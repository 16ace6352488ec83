#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "database/score_database.hpp"
#include "handicap/explanation.hpp"
#include "handicap/world_rules.hpp"
#include "reports/explanation_window.hpp"

namespace {

using teeward::database::ScoreDatabase;

ScoreDatabase games_of_one_player(int count) {
    ScoreDatabase db;
    db.create_tables(1, 30);
    db.default_slope = 113;
    db.handicap_fraction = 1.0f;
    db.name(1) = "Ann";
    db.highest_player = 1;
    for (int k = 1; k <= count; ++k) {
        db.game(1, k) = {static_cast<std::int16_t>(80 + k % 3), "12/" + std::to_string(10 + k) + "/96", 70, 113};
    }
    return db;
}

// The chart starts where the index does: a game before it has no point, so the line
// never seems to leap from 0.
TEST(TrendPoints, NoPointBeforeThereIsAnIndex) {
    struct Case {
        int games;
        std::vector<int> points;  // the game numbers charted
    };
    const std::vector<Case> cases = {{1, {}}, {4, {}}, {5, {5}}, {7, {5, 6, 7}}};
    for (const auto& c : cases) {
        const auto db = games_of_one_player(c.games);
        const auto points = teeward::reports::trend_points(db, teeward::handicap::explain(db, 1, c.games));
        std::vector<int> games;
        for (const auto& p : points) {
            games.push_back(p.x);
            EXPECT_NE(p.y, 0.0) << c.games << " games, game " << p.x;
            EXPECT_EQ(p.label, db.game(1, p.x).date);
        }
        EXPECT_EQ(games, c.points) << c.games << " games";
    }
}

// The second line: the world-rules index after each game from the third on, as the
// world rules' own working has it; nothing before it.
TEST(TrendPoints, TheWorldRulesLineStartsAtItsFirstIndex) {
    struct Case {
        int games;
        std::vector<int> points;
    };
    const std::vector<Case> cases = {{1, {}}, {2, {}}, {3, {3}}, {6, {3, 4, 5, 6}}};
    for (const auto& c : cases) {
        const auto db = games_of_one_player(c.games);
        const auto line = teeward::reports::world_trend_line(db, 1, 1996);
        const auto working = teeward::handicap::world::world_rules_index(db, 1, 1996);
        EXPECT_EQ(line.name, "world-rules index (estimate)");
        std::vector<int> games;
        for (const auto& p : line.points) {
            games.push_back(p.x);
            const auto* played = working.game(p.x);
            ASSERT_TRUE(played && played->after.index) << c.games << " games, game " << p.x;
            EXPECT_EQ(p.y, *played->after.index / 10.0) << c.games << " games, game " << p.x;
            EXPECT_EQ(p.label, db.game(1, p.x).date);
        }
        EXPECT_EQ(games, c.points) << c.games << " games";
    }
}

}  // namespace
