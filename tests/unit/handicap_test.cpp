#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "database/score_database.hpp"
#include "handicap/handicap.hpp"

namespace {

using teeward::database::ScoreDatabase;
using teeward::handicap::compute;
using teeward::handicap::game_handicaps;
using teeward::handicap::GameHandicaps;
using teeward::handicap::Handicap;
using teeward::handicap::HandicapWorking;
using teeward::handicap::net_score;

struct Game {
    std::int16_t gross;
    float rating;
    float slope;
};

// One player in slot 1 with the given games from game 1; the rest are empty.
ScoreDatabase player_with(const std::vector<Game>& games, float default_slope = 113,
                          std::int16_t games_per_player = 30) {
    ScoreDatabase db;
    db.create_tables(3, games_per_player);
    db.default_slope = default_slope;
    db.name(1) = "Ann";
    db.highest_player = 1;
    int k = 1;
    for (const auto& g : games) db.game(1, k++) = {g.gross, "12/01/96", g.rating, g.slope};
    return db;
}

std::vector<Game> repeated(int count, Game game) { return std::vector<Game>(static_cast<std::size_t>(count), game); }

// Rating 70 and slope 113 make every differential the plain key gross - 70.
std::vector<Game> keys(std::initializer_list<int> differentials) {
    std::vector<Game> games;
    for (int d : differentials) games.push_back({static_cast<std::int16_t>(70 + d), 70.0f, 113.0f});
    return games;
}

const std::vector<Game> worked_example = {
    {95, 71.2f, 125}, {88, 69.8f, 140}, {91, 71.2f, 125}, {86, 69.8f, 118},
    {93, 72.0f, 131}, {89, 71.2f, 125}, {90, 69.8f, 118},
};

TEST(Handicap, WorkedExampleCountsTheTwoLowestKeysNotTheLowestDifferentials) {
    // Games 4 and 6 (keys 16.2, 17.8): 15.5136 + 16.0912 = 31.6048, x 0.96 / 2 = 15.17.
    auto db = player_with(worked_example);
    const auto next = compute(db, 1, 8);
    EXPECT_FLOAT_EQ(next.index, 15.2f);
    EXPECT_EQ(next.course_handicap, 15);  // game 8 is empty: the default slope 113

    db.game(1, 8) = {84, "12/08/96", 70.0f, 131};  // game 8 played at slope 131
    const auto at_131 = compute(db, 1, 8);
    EXPECT_FLOAT_EQ(at_131.index, 15.2f);      // its own score does not count
    EXPECT_EQ(at_131.course_handicap, 18);     // 131 x 15.2 / 113 = 17.62
}

TEST(Handicap, FewerThanFivePriorGamesGiveNothingWhateverTheSlope) {
    auto db = player_with(repeated(6, {72, 68.0f, 150}));
    for (int k = 1; k <= 5; ++k) {
        const auto h = compute(db, 1, k);
        EXPECT_EQ(h.index, 0.0f) << "k=" << k;
        EXPECT_EQ(h.course_handicap, 0) << "k=" << k;
        EXPECT_EQ(net_score(72, h.course_handicap, 0.85f), 72);
    }
    EXPECT_NE(compute(db, 1, 6).course_handicap, 0);
}

TEST(Handicap, SixthGameCountsTheSingleLowestKey) {
    // 113 x 14.5 / 120 = 13.654, x 0.96 = 13.108.
    auto db = player_with({{90, 70.5f, 120}, {92, 70.5f, 120}, {85, 70.5f, 120}, {95, 70.5f, 120},
                           {88, 70.5f, 120}});
    const auto h = compute(db, 1, 6);
    EXPECT_FLOAT_EQ(h.index, 13.1f);
    EXPECT_EQ(h.course_handicap, 13);
}

// Keys, in game order, and the game whose slope of 150 shows whether it was the one
// counted: 113 x 3 / 150 x 0.96 = 2.17 gives 2.2, the key 3 at slope 113 gives 2.9.
struct TieCase {
    std::vector<int> keys;
    int slope_150_game;
    float index;
};

TEST(Handicap, EqualKeysAreOrderedByTheExchangeProcedureNotByAge) {
    const std::vector<TieCase> cases = {
        {{5, 3, 3, 6, 7}, 3, 2.2f},  // order 3, 2, 1, 4, 5: game 3 is counted
        {{5, 3, 3, 6, 7}, 2, 2.9f},
        {{3, 5, 3, 6, 7}, 1, 2.2f},  // order 1, 3, 2, 4, 5: game 1 is counted
        {{3, 5, 3, 6, 7}, 3, 2.9f},
    };
    for (const auto& c : cases) {
        std::vector<Game> games;
        for (std::size_t i = 0; i < c.keys.size(); ++i) {
            const bool marked = static_cast<int>(i) + 1 == c.slope_150_game;
            games.push_back({static_cast<std::int16_t>(70 + c.keys[i]), 70.0f, marked ? 150.0f : 113.0f});
        }
        EXPECT_FLOAT_EQ(compute(player_with(games), 1, 6).index, c.index)
            << "keys " << c.keys[0] << c.keys[1] << c.keys[2] << ", slope 150 at game " << c.slope_150_game;
    }
}

// Hand-checked cases; each comment gives the counted differentials.
struct Case {
    const char* what;
    std::vector<Game> games;
    int k;
    float default_slope;
    float index;
    int course_handicap;
};

TEST(Handicap, HandCheckedCases) {
    std::vector<Game> before_window = repeated(5, {60, 70.0f, 113});  // keys -10
    for (int d = 1; d <= 20; ++d) before_window.push_back({static_cast<std::int16_t>(70 + d), 70.0f, 113});
    std::vector<Game> full_list = repeated(10, {60, 70.0f, 113});
    for (int d = 1; d <= 20; ++d) full_list.push_back({static_cast<std::int16_t>(70 + d), 70.0f, 113});

    const std::vector<Case> cases = {
        // Keys 20 15 18 18 25 22 30: the exchanges bring game 4 (18 at slope 140,
        // 14.5286) to second place ahead of game 3: 15 + 14.5286 = 29.5286 x 0.48.
        {"tie at the cut goes to the later game",
         {{90, 70, 113}, {85, 70, 113}, {88, 70, 113}, {88, 70, 140}, {95, 70, 113}, {92, 70, 113}, {100, 70, 113}},
         8, 113, 14.2f, 14},
        // Keys 18 15 18 20 25 22 30: game 1 (at slope 140) stays second, game 3 is not
        // counted; counting game 3 instead would give 15.8.
        {"tie at the cut goes to the earlier game",
         {{88, 70, 140}, {85, 70, 113}, {88, 70, 113}, {90, 70, 113}, {95, 70, 113}, {92, 70, 113}, {100, 70, 113}},
         8, 113, 14.2f, 14},
        // -1.25 x 0.96 = -1.2; the course handicap keeps the sign.
        {"negative differential", repeated(5, {70, 71.25f, 113}), 6, 113, -1.2f, -1},
        // Keys 8 -2 9 -1 10 0 11 12 13, three counted: -3 x 0.96 / 3 = -0.96.
        {"negative and zero differentials", keys({8, -2, 9, -1, 10, 0, 11, 12, 13}), 10, 113, -1.0f, -1},
        // -5 x 0.96 = -4.8, rounds to -5, held at -3.
        {"plus handicap held at -3", repeated(5, {70, 75.0f, 113}), 6, 113, -4.8f, -3},
        // Window games 6..25, keys 1..20: (1 + ... + 10) x 0.96 / 10 = 5.28.
        {"N = 25 leaves out games 1 to 5", before_window, 26, 113, 5.3f, 5},
        // Window games 11..30 at the default slope 130: 130 x 5.3 / 113 = 6.097.
        {"k = 31 with 30 games stored", full_list, 31, 130, 5.3f, 6},
        // 12.5 + 113 x 15 / 144 = 24.2708333, stored as the float 24.270834, whose
        // x 0.48 lies just above 11.65 (in double it lies just below: 11.6).
        {"the running sum is a float", {{94, 70.5f, 134}, {81, 68.5f, 113}, {94, 73.5f, 149}, {105, 68.8f, 119},
          {83, 68.0f, 144}, {105, 69.5f, 127}, {99, 70.4f, 112}}, 8, 113, 11.7f, 12},
        // Keys -1.9, 2.3, 9.3, 11, 11.4 counted in that order (N = 14, c = 5); the float
        // sum after each addition is -1.6022401, 0.63828015, 9.3234072, 17.955351,
        // 27.864582, x 0.96 / 5 = 5.3499996. Summed in double and stored once it would
        // be 27.864584, giving 5.3500000 and 5.4.
        {"the sum is stored back after every addition",
         [] {
             std::vector<Game> g = {{86, 74.6f, 130}, {72, 73.9f, 134}, {81, 70.0f, 144}, {76, 73.7f, 116},
                                    {81, 71.7f, 121}};
             g.resize(14, {110, 70.0f, 113});
             return g;
         }(),
         15, 113, 5.3f, 5},
        // 10.15625 x 0.96 is exactly 9.75, a tie that would go to 9.8; the float 0.96
        // lies below 0.96, so the product lies below 9.75.
        {"0.96 is the float below 0.96", repeated(5, {80, 69.84375f, 113}), 6, 113, 9.7f, 10},
        // 11.8 x 0.96 = 11.3; 125 x 11.3 / 113 = 12.5000002 in double, exactly 12.5 as a
        // float, so the half goes to the even 12.
        {"raw course handicap is a float",
         {{83, 71.2f, 113}, {83, 71.2f, 113}, {83, 71.2f, 113}, {83, 71.2f, 113}, {83, 71.2f, 113},
          {90, 71.2f, 125}}, 6, 113, 11.3f, 12},
        // 14.0625 x 0.96 = 13.5: 13.5 rounds to the even 14.
        {"13.5 gives 14", repeated(5, {85, 70.9375f, 113}), 6, 113, 13.5f, 14},
        // 47.1875 x 0.96 = 45.3, held at 40.
        {"45.3 gives 40", repeated(5, {120, 72.8125f, 113}), 6, 113, 45.3f, 40},
        // -4.8 x 0.96 = -4.608.
        {"-4.6 gives -3", repeated(5, {67, 71.8f, 113}), 6, 113, -4.6f, -3},
        // -2.6 x 0.96 = -2.496: -2.5 rounds to the even -2.
        {"-2.5 gives -2", repeated(5, {70, 72.6f, 113}), 6, 113, -2.5f, -2},
        // The counted game has no slope: its differential uses the default slope 120,
        // 113 x 14.5 / 120 x 0.96 = 13.108; 120 x 13.1 / 113 = 13.91.
        {"counted game with slope 0",
         {{85, 70.5f, 0}, {90, 70.5f, 120}, {90, 70.5f, 120}, {90, 70.5f, 120}, {90, 70.5f, 120}}, 6, 120, 13.1f, 14},
        {"counted game with a negative slope",
         {{90, 70.5f, 120}, {90, 70.5f, 120}, {85, 70.5f, -113}, {90, 70.5f, 120}, {90, 70.5f, 120}}, 6, 120, 13.1f, 14},
        // Game 6 is stored but without a slope: rated at the default slope 140,
        // 140 x 13.1 / 113 = 16.23.
        {"stored game k with slope 0",
         {{90, 70.5f, 120}, {92, 70.5f, 120}, {85, 70.5f, 120}, {95, 70.5f, 120}, {88, 70.5f, 120},
          {99, 70.5f, 0}}, 6, 140, 13.1f, 16},
    };
    for (const auto& c : cases) {
        const auto db = player_with(c.games, c.default_slope);
        const auto h = compute(db, 1, c.k);
        EXPECT_FLOAT_EQ(h.index, c.index) << c.what;
        EXPECT_EQ(h.course_handicap, c.course_handicap) << c.what;
    }
}

TEST(Handicap, CountedDifferentialsFollowTheNumberOfPriorGames) {
    // Game i has key i, so the c lowest keys of the window are its c oldest games and
    // the index is 0.96 x their mean: for N <= 20 the mean of 1..c.
    const std::vector<float> by_n = {
        1.0f, 1.0f,          // N = 5, 6: 1 counted (0.96)
        1.4f, 1.4f,          // 7, 8: 2 (1.44)
        1.9f, 1.9f,          // 9, 10: 3 (1.92)
        2.4f, 2.4f,          // 11, 12: 4
        2.9f, 2.9f,          // 13, 14: 5 (2.88)
        3.4f, 3.4f,          // 15, 16: 6 (3.36)
        3.8f, 4.3f, 4.8f,    // 17, 18, 19: 7, 8, 9 (3.84, 4.32, 4.8)
        5.3f,                // 20: 10 (5.28)
        6.2f, 7.2f, 8.2f, 9.1f, 10.1f,  // 21..25: keys N-19 .. N-10 (6.24 ... 10.08)
    };
    std::vector<Game> games;
    for (int d = 1; d <= 25; ++d) games.push_back({static_cast<std::int16_t>(70 + d), 70.0f, 113});
    const auto db = player_with(games);
    for (int n = 5; n <= 25; ++n) {
        EXPECT_FLOAT_EQ(compute(db, 1, n + 1).index, by_n[static_cast<std::size_t>(n - 5)]) << "N=" << n;
    }
}

TEST(Handicap, NextGamePastAFullListUsesTheDefaultSlope) {
    // Six games of a list of six: game 7 lies beyond the list.
    auto games = std::vector<Game>{{90, 70.5f, 120}, {92, 70.5f, 120}, {85, 70.5f, 120},
                                   {95, 70.5f, 120}, {88, 70.5f, 120}, {89, 70.5f, 150}};
    const auto db = player_with(games, 140, 6);
    const auto h = compute(db, 1, 7);
    EXPECT_FLOAT_EQ(h.index, 13.1f);
    EXPECT_EQ(h.course_handicap, 16);  // 140 x 13.1 / 113
}

TEST(Handicap, IndexBelowZeroRoundingToZeroIsPlainZero) {
    // -0.04 x 0.96 rounds to -0: kept as 0 so that it never shows as "-0".
    const auto db = player_with(repeated(5, {70, 70.04f, 113}));
    const auto h = compute(db, 1, 6);
    EXPECT_EQ(h.index, 0.0f);
    EXPECT_FALSE(std::signbit(h.index));
    EXPECT_EQ(h.course_handicap, 0);
}

// One pass over a player's games keeps the key order, its running sums and its
// equal keys from game to game. Every game's index and course handicap from that
// pass must be what the exchange procedure alone gives for the game afresh (as
// the explanation works it out), and so must the report's two passes, over games with many equal keys, some of them
// with differing differentials, windows that fill and slide, and no-slope games.
TEST(Handicap, OnePassOverTheGamesGivesWhatEachGameGivesAfresh) {
    std::mt19937 random(7);
    const std::int16_t grosses[] = {80, 81, 82, 90};
    const float ratings[] = {70.5f, 71.0f, 69.8f};
    const float slopes[] = {113, 120, 130, 0, 125.5f};
    for (int player = 0; player < 200; ++player) {
        const std::size_t slope_kinds = 1 + static_cast<std::size_t>(player % 5);
        std::vector<Game> games;
        for (int k = 0; k < 30; ++k) {
            games.push_back({grosses[random() % 4], ratings[random() % 3], slopes[random() % slope_kinds]});
        }
        const ScoreDatabase db = player_with(games);
        GameHandicaps pass(db, 1);
        std::vector<Handicap> two_passes(31);  // the report's: sums first, then each game's arithmetic
        game_handicaps(db, 1, two_passes);
        for (int k = 1; k <= 31; ++k) {
            const auto next = pass.next();
            HandicapWorking working;
            const auto afresh = GameHandicaps(db, 1, k).next(&working);
            for (const Handicap& h : {next, two_passes[static_cast<std::size_t>(k - 1)]}) {
                EXPECT_EQ(std::bit_cast<std::uint32_t>(h.index), std::bit_cast<std::uint32_t>(afresh.index))
                    << "player " << player << ", game " << k;
                EXPECT_EQ(h.course_handicap, afresh.course_handicap) << "player " << player << ", game " << k;
            }
        }
    }
}

TEST(NetScore, RoundsHalvesUpAfterTheFractionAsAFloat) {
    struct NetCase {
        std::int16_t gross, handicap;
        float fraction;
        std::int16_t net;
    };
    const std::vector<NetCase> cases = {
        {90, 13, 0.80f, 80},   // 90 - 10.4 = 79.6
        {90, 15, 1.00f, 75},
        {72, -2, 1.00f, 74},   // a plus handicap raises the net score
        {90, 10, 0.85f, 81},   // 0.85f is above 0.85: 81.9999998
        {91, 1, 0.50f, 91},    // 90.5 goes up, not to the even 90
        {73, -3, 0.50f, 75},   // 74.5 goes up
        {1, 9, 0.50f, -3},     // -3.5 goes up too, to -3
        {90, 0, 0.85f, 90},
        {90, 40, 100.0f, -3910},  // a damaged fraction still gives a net score
        {-32768, 40, 1.0f, -32768},  // and one that fits 16 bits
    };
    for (const auto& c : cases) {
        EXPECT_EQ(net_score(c.gross, c.handicap, c.fraction), c.net)
            << c.gross << " with " << c.handicap << " at " << c.fraction;
    }
}

}  // namespace
