/*
 * Checks the content of a player's report block and the order in which players are listed. The
 * helper set_of fills a small database, player_block turns one slot into a header and game lines,
 * and long_form_line turns such a line into text. For the order, number_positions first fills a
 * list with slot numbers and sort_by_name then arranges them by the names behind them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "database/score_database.hpp"
#include "reports/player_block.hpp"
#include "reports/report_order.hpp"
#include "reports/screen_block.hpp"

namespace {

using teeward::database::GameRecord;
using teeward::database::ScoreDatabase;
using teeward::reports::player_block;

// Players take slots from 1 in the order given, and an empty name leaves its slot free. The tables
// have room for five players with ten games each, so a longer list would not fit.
ScoreDatabase set_of(std::initializer_list<std::pair<const char*, std::vector<GameRecord>>> players,
                     float default_slope = 113) {
    ScoreDatabase db;
    db.create_tables(5, 10);
    db.default_slope = default_slope;
    db.handicap_fraction = 0.8f;
    int slot = 1;
    for (const auto& [name, games] : players) {
        db.name(slot) = name;
        int k = 1;
        for (const auto& g : games) db.game(slot, k++) = g;
        // Stores the current slot before moving on, so highest_player ends at the last slot
        // listed, even if its name is empty.
        db.highest_player = static_cast<std::int16_t>(slot++);
    }
    return db;
}

TEST(PlayerBlock, HeaderAndNoScoresTextCarryTheNumberTextBlanks) {
    // 12.8125 x 0.96 = 12.3; at the default slope 130: 130 x 12.3 / 113 = 14.15.
    const std::vector<GameRecord> five(5, {85, "12/01/96", 72.1875f, 113});
    // Each game gives 85 - 72.1875 = 12.8125, which a slope of 113 leaves as it is. The fraction
    // 0.8 from set_of does not enter the header's handicap: 14.15 x 0.8 would show as 11.
    auto db = set_of({{"", {}}, {"", {}}, {"ALPHA", five}}, 130);
    EXPECT_EQ(player_block(db, 3).header,
              "Player # 3: ALPHA  Current Index=12.3 Handicap (at slope 130)=14");

    db.clear_slot(3);
    // Only the name is put back, which makes slot 3 a player without games rather than a free
    // slot.
    db.name(3) = "ALPHA";
    const auto empty = player_block(db, 3);
    EXPECT_FALSE(empty.has_games);
    // The wording has its own blank before the number's sign blank, hence two here and one in the
    // header.
    EXPECT_EQ(empty.no_scores_text, "No scores for player #  3: ALPHA");
}

TEST(PlayerBlock, OnlyTheFirstOfEqualLowestNetScoresIsMarkedAlsoBelowZero) {
    // With four games there is no handicap, so the net scores are the gross scores and the two -3
    // games tie. Lines count from 0: games[1] is the second game.
    const auto db = set_of({{"Neg", {{5, "a", 70, 113}, {-3, "b", 70, 113}, {4, "c", 70, 113}, {-3, "d", 70, 113}}}});
    const auto block = player_block(db, 1);
    ASSERT_EQ(block.games.size(), 4u);
    EXPECT_FALSE(block.games[0].lowest);
    EXPECT_TRUE(block.games[1].lowest);
    EXPECT_FALSE(block.games[2].lowest);
    EXPECT_FALSE(block.games[3].lowest);
}

TEST(PlayerBlock, FewerThanSixGamesListNoIndexAndNoHandicap) {
    const auto db = set_of({{"Few", {{95, "12/01/96", 71.2f, 125}, {88, "12/03/96", 69.8f, 140},
                                      {91, "12/05/96", 71.2f, 125}, {86, "12/07/96", 69.8f, 118},
                                      {93, "12/10/96", 72, 131}}}});
    const auto block = player_block(db, 1);
    ASSERT_EQ(block.games.size(), 5u);
    for (const auto& line : block.games) {
        EXPECT_EQ(line.course_handicap, 0);
        // A course handicap of 0 takes nothing off the gross score.
        EXPECT_EQ(line.net, line.game->gross);
        EXPECT_EQ(line.index, 0.0f);
    }
    // Game 4, the lowest: date, 13 - 8 blanks, " 86", 18 - 6, " 0", 20 - 4, " 86*",
    // 20 - 6 - 1, " 69.8", 20, "118.0", 11, "  +0.0".
    EXPECT_EQ(teeward::reports::long_form_line(block.games[3]),
              "12/07/96" + std::string(5, ' ') + " 86" + std::string(12, ' ') + " 0" + std::string(16, ' ') +
                  " 86*" + std::string(13, ' ') + " 69.8" + std::string(20, ' ') + "118.0" +
                  std::string(11, ' ') + "  +0.0");
    // Game 2: no mark, so 20 - 6 blanks after its net score.
    EXPECT_EQ(teeward::reports::long_form_line(block.games[1]).substr(47, 16), "88" + std::string(14, ' '));
}

TEST(LongFormLine, ADateTooLongForItsRunKeepsOneBlank) {
    // The line below points to this record instead of holding it, so the record must outlive the
    // line.
    const GameRecord game{85, "2024-12-01 late", 70.5f, 113};
    const teeward::reports::GameLine line{&game, 0, 85, 0.0f, false};
    // The blank count would be 13 - 15 = -2. The 15 characters of the date, one blank, " 85" and
    // the first blank of the next run make up the 20 compared.
    EXPECT_EQ(teeward::reports::long_form_line(line).substr(0, 20), "2024-12-01 late  85 ");
}

TEST(ReportOrder, SortsCapitalsAndSmallLettersAlikeWithFreeSlotsFirst) {
    auto db = set_of({{"zeta", {}}, {"", {}}, {"Alpha", {}}, {"BETA", {}}, {"alp", {}}});
    std::vector<std::int16_t> order(6);
    teeward::reports::number_positions(order, 1, 5);
    teeward::reports::sort_by_name(db, order, 5);
    // Element 0 is not a position, so it stays 0. The free slot 2 leads, and "alp" (slot 5)
    // precedes "Alpha" (slot 3) because it is the start of that name.
    EXPECT_EQ(order, (std::vector<std::int16_t>{0, 2, 5, 3, 4, 1}));
}

TEST(ReportOrder, EqualNamesKeepTheOrderOfTheExchangeMethod) {
    // Names B b A a (slots 1-4) with gap 2 then 1: B>A swaps 1,3; b>a swaps 2,4;
    // then A a B b are equal in pairs: the result is slots 3 4 1 2.
    auto db = set_of({{"B", {}}, {"b", {}}, {"A", {}}, {"a", {}}});
    std::vector<std::int16_t> order(6);
    teeward::reports::number_positions(order, 1, 4);
    teeward::reports::sort_by_name(db, order, 4);
    // Only positions 1 to 4 were numbered, so elements 0 and 5 keep their zeros.
    EXPECT_EQ(order, (std::vector<std::int16_t>{0, 3, 4, 1, 2, 0}));
}

// The comparison is strict: names equal but for case answer false both ways, so neither counts as
// greater. Letters are compared as capitals; with small letters instead, "_" (95) would fall below
// "z" (122) and that answer would turn around.
TEST(ReportOrder, NameComparison) {
    using teeward::reports::name_greater;
    EXPECT_TRUE(name_greater("zeta", "BETA"));
    EXPECT_FALSE(name_greater("alpha", "ALPHA"));
    EXPECT_FALSE(name_greater("ALPHA", "alpha"));
    EXPECT_TRUE(name_greater("ALPHAS", "alpha"));
    EXPECT_FALSE(name_greater("", "a"));
    EXPECT_FALSE(name_greater("a", "Z"));  // A against Z
    EXPECT_TRUE(name_greater("_", "z"));   // 95 against Z (90): other characters by their code
    EXPECT_FALSE(name_greater("1", "a"));
    EXPECT_TRUE(name_greater("\xe9", "z"));  // codes above 127 count as such, not below 0
}

}  // namespace
