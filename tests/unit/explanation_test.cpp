#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "database/score_database.hpp"
#include "handicap/explanation.hpp"

namespace {

using teeward::database::ScoreDatabase;
using teeward::handicap::explain;

struct Game {
    std::int16_t gross;
    float rating;
    float slope;
};

ScoreDatabase player_with(const std::vector<Game>& games, float default_slope = 113, float fraction = 0.8f) {
    ScoreDatabase db;
    db.create_tables(3, 30);
    db.default_slope = default_slope;
    db.handicap_fraction = fraction;
    db.name(1) = "Ann";
    db.highest_player = 1;
    int k = 1;
    for (const auto& g : games) db.game(1, k++) = {g.gross, "12/01/96", g.rating, g.slope};
    return db;
}

// Rating 70 and slope 113 make every key and differential the whole number gross - 70.
std::vector<Game> keys(int first, int last) {
    std::vector<Game> games;
    for (int key = first; key <= last; ++key) games.push_back({static_cast<std::int16_t>(70 + key), 70.0f, 113});
    return games;
}

// Figures worked by hand from the exact values: 0.96 as a float is
// 0.959999978542327880859375, so s x 0.96 is s x that.
struct Case {
    const char* what;
    std::vector<Game> games;
    float default_slope;
    int after_game;
    int first_game;                   // of the window
    std::vector<int> counted_places;  // per window game, oldest first; 0: not counted
    float sum;
    double product;  // sum x 0.96f
    double tenths;   // product / counted x 10, rounded
    float index;
    std::int16_t course_handicap;  // for the next game, at the default slope
};

TEST(Explanation, HandWorkedCases) {
    std::vector<Game> ties_late = {{75, 70, 113}, {73, 70, 113}, {73, 70, 150}, {76, 70, 113}, {77, 70, 113}};
    std::vector<Game> ties_early = {{73, 70, 150}, {75, 70, 113}, {73, 70, 113}, {76, 70, 113}, {77, 70, 113}};
    const std::vector<Case> cases = {
        // Four games: no index, nothing counted, though every differential is there.
        {"fewer than five games", keys(10, 13), 113, 4, 1, {0, 0, 0, 0}, 0.0f, 0.0, 0.0, 0.0f, 0},
        // Keys 14 12 10 13 11 (games 1-5): the single lowest, game 3. 10 x 0.96f =
        // 9.5999997854..., x 10 = 95.99999785..., 96; 9.6 at slope 113 is 9.6, 10.
        {"five games count one",
         {{84, 70, 113}, {82, 70, 113}, {80, 70, 113}, {83, 70, 113}, {81, 70, 113}}, 113, 5, 1,
         {0, 0, 1, 0, 0}, 10.0f, 9.599999785423279, 96, 9.6f, 10},
        // Keys 1..20: ten counted, games 1-10 in order. 55 x 0.96f = 52.79999882, / 10,
        // x 10 = 527.99998820, 528: 5.3; at slope 113, 5.
        {"the full twenty", keys(1, 20), 113, 20, 1,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 55.0f, 52.79999881982803, 53, 5.3f, 5},
        // Keys 1..25: the window is games 6-25, games 6-15 count: 105 x 0.96f =
        // 100.79999775, / 10 x 10 = 1007.9999775, 1008: 10.1; at slope 113, 10.
        {"twenty-five games, the window holds twenty", keys(1, 25), 113, 25, 6,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 105.0f, 100.79999774694443, 101, 10.1f, 10},
        // Keys 5 3 3 6 7: the exchanges bring game 3 to the front ahead of game 2; at
        // slope 150 its differential is 113 x 3 / 150 = 2.26, the float 2.2599999905;
        // x 0.96f = 2.16959994, 21.696: 22, 2.2; at slope 113, 2.
        {"ties among the lowest go by the exchanges: the later game", ties_late, 113, 5, 1,
         {0, 0, 1, 0, 0}, 2.26f, 2.1695999423503878, 22, 2.2f, 2},
        // Keys 3 5 3 6 7: game 1 stays first.
        {"ties among the lowest go by the exchanges: the earlier game", ties_early, 113, 5, 1,
         {1, 0, 0, 0, 0}, 2.26f, 2.1695999423503878, 22, 2.2f, 2},
        // Game 1 has no slope: rated at the default 120, 113 x 14.5 / 120 =
        // 13.6541666..., the float 13.654166; x 0.96f = 13.1079993, 131.08: 131, 13.1;
        // at slope 120, 120 x 13.1 / 113 = 13.91, 14.
        {"a slope of 0 stored in a game",
         {{85, 70.5f, 0}, {90, 70.5f, 120}, {90, 70.5f, 120}, {90, 70.5f, 120}, {90, 70.5f, 120}}, 120, 5, 1,
         {1, 0, 0, 0, 0}, 13.654166f, 13.107999279767284, 131, 13.1f, 14},
        // Keys -1.25 for all five: game 1 counts; -1.25 x 0.96f = -1.19999997, -12:
        // -1.2; at slope 113, -1.2, rounded -1.
        {"a negative index", std::vector<Game>(5, {70, 71.25f, 113}), 113, 5, 1, {1, 0, 0, 0, 0}, -1.25f,
         -1.1999999731779099, -12, -1.2f, -1},
        // 70.04f is 70.04000092, the key -0.04000092; x 0.96f = -0.0384008779, x 10 =
        // -0.384: rounded to -0, divided to the index 0, which is shown as 0.
        {"an index that rounds to zero from below", std::vector<Game>(5, {70, 70.04f, 113}), 113, 5, 1,
         {1, 0, 0, 0, 0}, -0.04000091552734375f, -0.03840087804792347, -0.0, 0.0f, 0},
    };
    for (const auto& c : cases) {
        const auto db = player_with(c.games, c.default_slope);
        const auto e = explain(db, 1, c.after_game);
        const auto& w = e.next.index;
        EXPECT_EQ(e.after_game, c.after_game) << c.what;
        EXPECT_EQ(e.stored_games, static_cast<int>(c.games.size())) << c.what;
        EXPECT_EQ(w.prior_games, c.after_game) << c.what;
        ASSERT_EQ(w.window_size, static_cast<int>(c.counted_places.size())) << c.what;
        int counted = 0;
        for (int i = 0; i < w.window_size; ++i) {
            const auto& game = w.window[static_cast<std::size_t>(i)];
            EXPECT_EQ(game.game_number, c.first_game + i) << c.what;
            EXPECT_EQ(game.counted_place, c.counted_places[static_cast<std::size_t>(i)]) << c.what << " game " << i;
            const auto& g = c.games[static_cast<std::size_t>(c.first_game + i - 1)];
            const float slope = g.slope > 0 ? g.slope : c.default_slope;
            EXPECT_EQ(game.slope, slope) << c.what;
            EXPECT_EQ(game.key, g.gross - static_cast<double>(g.rating)) << c.what;
            EXPECT_EQ(game.differential, 113 * game.key / slope) << c.what;
            if (game.counted_place > 0) ++counted;
        }
        EXPECT_EQ(w.counted, counted) << c.what;
        EXPECT_EQ(w.sum, c.sum) << c.what;
        if (counted > 0) {
            EXPECT_EQ(w.running_sum[static_cast<std::size_t>(counted - 1)], c.sum) << c.what;
            EXPECT_EQ(w.multiplier, 0.96f) << c.what;
        }
        EXPECT_NEAR(w.product, c.product, 1e-12) << c.what;
        EXPECT_EQ(w.average, counted > 0 ? w.product / counted : 0.0) << c.what;
        EXPECT_EQ(w.scaled, w.average * 10.0) << c.what;
        EXPECT_EQ(w.tenths, c.tenths) << c.what;
        EXPECT_EQ(std::signbit(w.tenths), std::signbit(c.tenths)) << c.what;
        EXPECT_EQ(w.index, c.index) << c.what;
        EXPECT_FALSE(w.index == 0.0f && std::signbit(w.index)) << c.what << ": never -0";
        EXPECT_EQ(e.course.course_handicap, c.course_handicap) << c.what;
        EXPECT_EQ(e.course.slope, counted > 0 ? c.default_slope : 0.0f) << c.what;
    }
}

TEST(Explanation, TheRunningSumIsTheFloatAfterEachAddition) {
    // Keys -1.9, 2.3, 9.3, 11, 11.4 count in that order (N = 14, five counted); the
    // sum after each addition is -1.6022401, 0.63828015, 9.3234072, 17.955351,
    // 27.864582 (in double and stored once it would be 27.864584).
    std::vector<Game> games = {{86, 74.6f, 130}, {72, 73.9f, 134}, {81, 70.0f, 144}, {76, 73.7f, 116},
                               {81, 71.7f, 121}};
    games.resize(14, {110, 70.0f, 113});
    const auto w = explain(player_with(games), 1, 14).next.index;
    ASSERT_EQ(w.counted, 5);
    const std::vector<int> places = {5, 1, 4, 2, 3};  // games 1-5 by their keys 11.4, -1.9, 11, 2.3, 9.3
    for (int i = 0; i < 5; ++i) EXPECT_EQ(w.window[static_cast<std::size_t>(i)].counted_place, places[static_cast<std::size_t>(i)]);
    const std::vector<float> sums = {-1.6022401f, 0.63828015f, 9.3234072f, 17.955351f, 27.864582f};
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(w.running_sum[static_cast<std::size_t>(i)], sums[static_cast<std::size_t>(i)]);
    EXPECT_EQ(w.sum, w.running_sum[4]);
    EXPECT_EQ(w.index, 5.3f);  // 27.864582 x 0.96 / 5 = 5.3499996
}

TEST(Explanation, AnEarlierGameGivesTheIndexForTheGameAfterItAndItsOwnNetScore) {
    // The worked example: after game 7, games 4 and 6 count (15.5136 + 16.0912 =
    // 31.6048, x 0.96 / 2 = 15.17): 15.2, at the default slope 113 15. Game 7's own
    // handicap comes from games 1-6, game 4 alone: 15.5136 x 0.96 = 14.89, 14.9; at
    // its slope 118, 118 x 14.9 / 113 = 15.56, 16; 90 - 16 x 0.8 = 77.2, net 77.
    const std::vector<Game> games = {{95, 71.2f, 125}, {88, 69.8f, 140}, {91, 71.2f, 125}, {86, 69.8f, 118},
                                     {93, 72.0f, 131}, {89, 71.2f, 125}, {90, 69.8f, 118}, {84, 70.0f, 131}};
    const auto db = player_with(games, 113, 0.8f);
    const auto e = explain(db, 1, 7);
    EXPECT_EQ(e.next.index.counted, 2);
    EXPECT_EQ(e.next.index.window[3].counted_place, 1);
    EXPECT_EQ(e.next.index.window[5].counted_place, 2);
    EXPECT_NEAR(e.next.index.sum, 31.6048, 1e-4);
    EXPECT_EQ(e.next.index.index, 15.2f);
    // Game 8 is played at slope 131, but the explanation rates the index at the
    // default slope: 15, not 18.
    EXPECT_EQ(e.course.slope, 113.0f);
    EXPECT_EQ(e.course.course_handicap, 15);
    EXPECT_EQ(e.next.course.course_handicap, 18);
    EXPECT_EQ(e.game.index, 14.9f);
    EXPECT_EQ(e.game.course_handicap, 16);
    EXPECT_NEAR(e.net.allowance, 12.8, 1e-6);
    EXPECT_NEAR(e.net.unrounded, 77.2, 1e-6);
    EXPECT_EQ(e.net.net, 77);
}

TEST(Explanation, APlayerWithoutGamesHasAnEmptyWindowAndNoIndex) {
    const auto e = explain(player_with({}), 1, 0);
    EXPECT_EQ(e.stored_games, 0);
    EXPECT_EQ(e.next.index.window_size, 0);
    EXPECT_EQ(e.next.index.counted, 0);
    EXPECT_EQ(e.next.index.index, 0.0f);
    EXPECT_EQ(e.course.course_handicap, 0);
}

}  // namespace
