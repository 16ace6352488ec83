/*
 * Pins the wording and figures of the index explanations, exact and plain, and of the index
 * history as text and as JSON. Most tests start from worked_example, a small database with one
 * player without games and one with seven; the others build a player whose games give easily
 * checked figures. The database goes through explain first for the two explanation texts, while
 * the history functions take it directly. Some tests compare the whole output, so a changed blank
 * or line break fails them; others look for single lines or sentences.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "database/score_database.hpp"
#include "handicap/explanation.hpp"
#include "reports/explanation_text.hpp"
#include "reports/history_json.hpp"
#include "reports/history_text.hpp"

namespace {

using teeward::database::ScoreDatabase;

// The worked example of seven games in slot 2, game 5 stored without a slope; the
// name holds the Latin-1 byte of e acute.
ScoreDatabase worked_example() {
    // Slot 1 stays without games and serves the empty cases; slot 3 is never named. Several tests
    // depend on these exact figures, so a changed game changes their expected texts as well.
    ScoreDatabase db;
    db.create_tables(3, 8);
    db.default_slope = 113;
    db.handicap_fraction = 0.8f;
    db.name(1) = "Ann";
    db.name(2) = "Jos\xe9";
    db.highest_player = 2;
    // The fields are gross, date, rating and slope. Game 5's slope of 0 makes the texts show 0.0
    // in the table, yet work out its differential at the default slope: 113 x 21 / 113 = 21.
    const std::vector<teeward::database::GameRecord> games = {
        {95, "11/02/96", 71.2f, 125}, {88, "11/10/96", 69.8f, 140}, {91, "11/16/96", 71.2f, 125},
        {86, "11/23/96", 69.8f, 118}, {93, "11/30/96", 72.0f, 0},   {89, "12/07/96", 71.2f, 125},
        {90, "12/21/96", 69.8f, 118}};
    // Games are numbered from 1, so the first record goes to game 1.
    int k = 1;
    for (const auto& game : games) db.game(2, k++) = game;
    return db;
}

// The whole exact text is compared. Game 2 has the lowest differential, 14.69, but is not counted,
// because the ranking goes by gross - rating: its 18.2 lies behind game 4's 16.2 and game 6's
// 17.8. The sum is held as a float after each addition, which is why the second addition starts
// from 15.5135565 and not from the longer 15.513556399587857.
TEST(ExplanationText, TheCurrentIndexStepByStep) {
    // Games 4 and 6 have the two lowest keys; game 7's own handicap comes from games
    // 1-6, where game 4 alone counts: 14.9, at game 7's slope 118 16.
    const auto db = worked_example();
    EXPECT_EQ(teeward::reports::exact_explanation_text(db, teeward::handicap::explain(db, 2, 7)),
              "Player # 2: Jos\xe9\n"
              "Index after game 7 (12/21/96), the last of 7 games: the current index, for the next game.\n"
              "\n"
              "The window: games 1 to 7, the 7 games before the next game.\n"
              "Game  Date      Gross  Rating  Slope      Gross - rating        Differential  Counted\n"
              "   1  11/02/96     95    71.2  125.0  23.800003051757812  21.515202758789062  no\n"
              "   2  11/10/96     88    69.8  140.0  18.199996948242188   14.68999753679548  no\n"
              "   3  11/16/96     91    71.2  125.0  19.800003051757812  17.899202758789063  no\n"
              "   4  11/23/96     86    69.8  118.0  16.199996948242188  15.513556399587857  1\n"
              "   5  11/30/96     93    72.0    0.0                  21                  21  no\n"
              "   6  12/07/96     89    71.2  125.0  17.800003051757812  16.091202758789063  2\n"
              "   7  12/21/96     90    69.8  118.0  20.199996948242188   19.34406487416413  no\n"
              "Differential = 113 x (gross - rating) / slope. The games are ranked by gross - rating,\n"
              "lowest first, equal ones as the ranking's exchanges leave them. Counted: the place in the sum.\n"
              "Game 5 has no slope: its differential is worked out at the default slope 113.\n"
              "\n"
              "7 games before the next game: with 7 or 8 games the 2 lowest count.\n"
              "Add game 4:                     0 + 15.513556399587857 = 15.5135565\n"
              "Add game 6:                     15.5135565 + 16.091202758789063 = 31.60476\n"
              "Sum, a 32-bit float:            31.60476\n"
              "Times 0.96:                     30.34056816949169  (0.96 as a 32-bit float is 0.9599999785423279)\n"
              "Divided by 2:                   15.170284084745845\n"
              "Times 10:                       151.70284084745845\n"
              "Rounded, halves to even:        152\n"
              "Divided by 10, a 32-bit float:  15.2\n"
              "Handicap index:                 15.2\n"
              "\n"
              "Course handicap at slope 113:   113 x 15.2 / 113 = 15.2, a 32-bit float\n"
              "Rounded, halves to even:        15\n"
              "Course handicap, within -3..40: 15\n"
              "\n"
              "Handicap fraction:              0.8, a 32-bit float: 0.800000011920929  (the handicap percentage 80)\n"
              "Game 7 (12/21/96): gross 90; its handicap 16 comes from the index before it, +14.9.\n"
              "Handicap x fraction:            16 x 0.800000011920929 = 12.800000190734863\n"
              "Gross less that:                77.19999980926514\n"
              "Net score, + 0.5 rounded down:  77\n");
}

// After game 5, game 4 alone counts: 15.5136 x 0.96 = 14.89, so 14.9. That index is rated twice,
// at the default slope and at game 6's slope, where 125 x 14.9 / 113 = 16.48 gives 16. Game 5
// itself had only four games before it, hence no index, handicap 0 and a net score equal to its
// gross of 93.
TEST(ExplanationText, AnEarlierGameNamesTheGameAfterItAndItsOwnSlope) {
    const auto db = worked_example();
    const std::string text = teeward::reports::exact_explanation_text(db, teeward::handicap::explain(db, 2, 5));
    for (const char* line : {
             "Index after game 5 (11/30/96) of 7 games: the index for game 6 (12/07/96).\n",
             "The window: games 1 to 5, the 5 games before game 6.\n",
             "5 games before game 6: with 5 or 6 games the lowest counts.\n",
             "Handicap index:                 14.9\n",
             "Course handicap at slope 113:   113 x 14.9 / 113 = 14.9, a 32-bit float\n",
             "Game 6 at its slope 125:        125 x 14.9 / 113 = 16.4823, handicap 16\n",
             "Game 5 (11/30/96): gross 93; its handicap 0 comes from the index before it, +0.0.\n",
             "Net score, + 0.5 rounded down:  93\n",
         }) {
        // Looks for each line by itself, so the rest of the text may change without failing this
        // test; the message prints the text in full.
        EXPECT_NE(text.find(line), std::string::npos) << line << "in\n" << text;
    }
}

// Samples the counting rule below five games, at 8, at 17 and past 20. The last two rows use the
// same 25 games, one for the window and one for the number counted.
TEST(ExplanationText, TheRuleOfHowManyCountAndAWindowPastTwenty) {
    struct Case {
        int games;
        const char* says;
    };
    const std::vector<Case> cases = {
        {3, "3 games before the next game: with fewer than 5 games there is no index.\n"},
        {8, "8 games before the next game: with 7 or 8 games the 2 lowest count.\n"},
        {17, "17 games before the next game: with 17 games the 7 lowest count.\n"},
        {25, "The window: games 6 to 25, the 20 most recent of the 25 games before the next game.\n"},
        {25, "25 games before the next game: with 20 games or more the 10 lowest count.\n"},
    };
    for (const auto& c : cases) {
        ScoreDatabase db;
        db.create_tables(1, 30);
        db.default_slope = 113;
        db.handicap_fraction = 1.0f;
        db.name(1) = "Ann";
        db.highest_player = 1;
        // With rating 70 and slope 113, gross 70 + k makes both gross - rating and the
        // differential equal to k, so the earliest games in the window are the lowest. The loop
        // must stay within the 30 games the table was created for.
        for (int k = 1; k <= c.games; ++k) db.game(1, k) = {static_cast<std::int16_t>(70 + k), "12/01/96", 70, 113};
        const std::string text = teeward::reports::exact_explanation_text(db, teeward::handicap::explain(db, 1, c.games));
        EXPECT_NE(text.find(c.says), std::string::npos) << c.says << "in\n" << text;
    }
}

// A game number of 0 asks for the index before the first game. There is then no window table and
// no net score part, since both would need a played game.
TEST(ExplanationText, APlayerWithoutGames) {
    const auto db = worked_example();
    EXPECT_EQ(teeward::reports::exact_explanation_text(db, teeward::handicap::explain(db, 1, 0)),
              "Player # 1: Ann\n"
              "No games yet: the index for the first game.\n"
              "\n"
              "0 games before the next game: with fewer than 5 games there is no index.\n"
              "Handicap index:                 0\n"
              "\n"
              "Course handicap:                0 at any slope, without an index\n");
}

// Uses the same player and game as the exact text, but prints rounded figures: 31.60 x 0.96 =
// 30.34, halved 15.17, to a tenth 15.2. They are rounded for display only; the Used column stays
// blank where the exact text writes no.
TEST(PlainExplanationText, TheCurrentIndexInTheReportsFigures) {
    const auto db = worked_example();
    EXPECT_EQ(teeward::reports::explanation_text(db, teeward::handicap::explain(db, 2, 7)),
              "Player # 2: Jos\xe9\n"
              "Index after game 7 (12/21/96), the last of 7 games: the current index,\n"
              "for the next game.\n"
              "\n"
              "It looks at games 1 to 7, the 7 games before the next game.\n"
              "Game  Date      Gross  Rating  Slope  Gross-rating  Differential  Used\n"
              "   1  11/02/96     95    71.2  125.0          23.8         21.52\n"
              "   2  11/10/96     88    69.8  140.0          18.2         14.69\n"
              "   3  11/16/96     91    71.2  125.0          19.8         17.90\n"
              "   4  11/23/96     86    69.8  118.0          16.2         15.51  yes\n"
              "   5  11/30/96     93    72.0    0.0          21.0         21.00\n"
              "   6  12/07/96     89    71.2  125.0          17.8         16.09  yes\n"
              "   7  12/21/96     90    69.8  118.0          20.2         19.34\n"
              "A differential is 113 x (gross - rating) / slope. Game 5 has no slope:\n"
              "its differential is worked out at the default slope 113.\n"
              "\n"
              "With 7 or 8 games the 2 games lowest in gross - rating count: games 4\n"
              "and 6. Their differentials add up to 31.60; times 0.96 that is 30.34,\n"
              "and divided by 2 it is 15.17, which to a tenth is the handicap index,\n"
              "15.2.\n"
              "\n"
              "At the default slope 113 the index 15.2 gives a course handicap of 15\n"
              "(113 x 15.2 / 113 = 15.20, rounded).\n"
              "\n"
              "Game 7 (12/21/96): gross 90. Its handicap, 16, comes from the index\n"
              "before it, 14.9. With the handicap percentage of 80, 12.8 strokes off:\n"
              "90 - 12.8 = 77.2, which rounds to the net score 77.\n");
}

// Each case: how many games the player has, which game the index is after, and
// sentences the plain explanation holds (its line breaks read as blanks).
TEST(PlainExplanationText, ATableOfSets) {
    struct Case {
        int games;
        int after;
        std::vector<const char*> says;
    };
    // Game k is again k over its rating at slope 113, so the sums can be done by head. For 8 games
    // after game 8, 1 + 2 = 3, x 0.96 = 2.88, / 2 = 1.44, so 1.4. With 5 games only game 1 counts
    // and the sentence has no division. The row of 8 games after game 6 checks that later games
    // stay out of the window and that game 7 is then rated at its own slope.
    const std::vector<Case> cases = {
        {0, 0, {"No games yet: the index for the first game.",
                "There is no index yet: 0 games before the next game, and with fewer than 5 games no index is "
                "worked out.",
                "Without an index the course handicap is 0 at any slope."}},
        {3, 3, {"It looks at games 1 to 3, the 3 games before the next game.",
                "There is no index yet: 3 games before the next game, and with fewer than 5 games no index",
                "Game 3 (12/01/96): gross 73. It had no index before it, so its handicap is 0.",
                "73 - 0 = 73, the net score."}},
        {5, 5, {"With 5 or 6 games the game lowest in gross - rating counts: game 1. Its differential is 1.00; "
                "times 0.96 that is 0.96, which to a tenth is the handicap index, 1.0."}},
        {8, 6, {"Index after game 6 (12/01/96) of 8 games: the index for game 7 (12/01/96).",
                "It looks at games 1 to 6, the 6 games before game 7.",
                "Game 7, at its own slope 113, gets 1 (113 x 1.0 / 113 = 1.00, rounded)."}},
        {8, 8, {"With 7 or 8 games the 2 games lowest in gross - rating count: games 1 and 2.",
                "add up to 3.00; times 0.96 that is 2.88, and divided by 2 it is 1.44, which to a tenth is the "
                "handicap index, 1.4.",
                "gives a course handicap of 1 (113 x 1.4 / 113 = 1.40, rounded)."}},
        {25, 25, {"It looks at games 6 to 25, the 20 most recent of the 25 games before the next game.",
                  "With 20 games or more the 10 games lowest in gross - rating count: games 6, 7, 8, 9, 10, 11, "
                  "12, 13, 14 and 15."}},
    };
    for (const auto& c : cases) {
        ScoreDatabase db;
        db.create_tables(1, 30);
        db.default_slope = 113;
        // A fraction of 1 takes the handicap off in full, which keeps the net score sentences
        // simple, as in 73 - 0 = 73.
        db.handicap_fraction = 1.0f;
        db.name(1) = "Ann";
        db.highest_player = 1;
        for (int k = 1; k <= c.games; ++k) db.game(1, k) = {static_cast<std::int16_t>(70 + k), "12/01/96", 70, 113};
        // The text is not const because the next line changes it in place.
        std::string text = teeward::reports::explanation_text(db, teeward::handicap::explain(db, 1, c.after));
        std::replace(text.begin(), text.end(), '\n', ' ');
        for (const char* says : c.says) {
            EXPECT_NE(text.find(says), std::string::npos) << c.games << " games: " << says << "\nin\n" << text;
        }
        // No figure the engine holds exactly, and no line too long for a window.
        EXPECT_EQ(text.find("32-bit"), std::string::npos) << text;
    }
}

// Seven equal games of 65 at rating 72 and slope 130 each have a differential of 113 x -7 / 130 =
// -6.08, and x 0.96 gives an index of -5.8. Taking off a negative handicap raises the score, so
// the text has to say that strokes are added instead of printing a double minus.
TEST(PlainExplanationText, LinesFitTheWindowAndAHandicapBelowZeroAddsStrokes) {
    ScoreDatabase db;
    db.create_tables(1, 30);
    db.default_slope = 113;
    db.handicap_fraction = 0.8f;
    // The name has 38 characters; with the 12 of "Player # 1: " in front, the heading takes 50.
    db.name(1) = "A name of thirty-eight characters long";
    db.highest_player = 1;
    for (int k = 1; k <= 7; ++k) db.game(1, k) = {65, "12/01/96", 72.0f, 130};
    const std::string text = teeward::reports::explanation_text(db, teeward::handicap::explain(db, 1, 7));
    // at is the start of a line and end its line break, so end - at is the length without the
    // break. The limit is 70, and the failure message shows the line that is too long.
    for (std::size_t at = 0, end; at < text.size(); at = end + 1) {
        end = text.find('\n', at);
        EXPECT_LE(end - at, 70u) << text.substr(at, end - at);
    }
    // The phrase may be wrapped over two lines, so it is sought in a flat copy; text keeps its
    // breaks for the failure message.
    std::string flat = text;
    std::replace(flat.begin(), flat.end(), '\n', ' ');
    EXPECT_NE(flat.find("strokes added: 65 + "), std::string::npos) << text;
}

TEST(HistoryText, TheIndexAfterEachGameWithItsChangeAndTheExtremes) {
    const auto db = worked_example();
    EXPECT_EQ(teeward::reports::history_text(db, 2, 1996),
              "Player # 2: Jos\xe9\n"
              "Game  Date      Gross  Index  Change  World\n"
              "   1  11/02/96     95   +0.0    +0.0\n"
              "   2  11/10/96     88   +0.0    +0.0\n"
              "   3  11/16/96     91   +0.0    +0.0   12.7\n"
              "   4  11/23/96     86   +0.0    +0.0   13.7\n"
              "   5  11/30/96     93  +14.9   +14.9   14.7\n"
              "   6  12/07/96     89  +14.9    +0.0   14.1\n"
              "   7  12/21/96     90  +15.2    +0.3   15.1\n"
              "From game 5 on, the first with an index: lowest +14.9 after game 5 (11/30/96), highest +15.2 after game 7 (12/21/96).\n"
              "World: the world-rules index (estimate) after the game, in the order of play.\n");
    // Without games the text ends after one sentence, with no table heading and no World note.
    EXPECT_EQ(teeward::reports::history_text(db, 1, 1996), "Player # 1: Ann\nNo games.\n");
}

TEST(HistoryText, NoIndexYetBeforeFiveGames) {
    auto db = worked_example();
    // Assigning empty records to games 5 to 7 leaves four games in the history, one short of an
    // index. That is why db is a copy that can be changed here.
    for (int k = 5; k <= 7; ++k) db.game(2, k) = {};
    const std::string text = teeward::reports::history_text(db, 2, 1996);
    // Only the end is compared: the last row, then the sentence that replaces the lowest and
    // highest, then the World note. Game 4 still has a World figure, as that column does not wait
    // for five games.
    EXPECT_TRUE(text.ends_with("   4  11/23/96     86   +0.0    +0.0   13.7\nNo index yet: it takes 5 games.\n" +
                               std::string(teeward::reports::world_column_words)))
        << text;
}

// Checks the raw text as well as the parsed values, since parsing would hide how a number was
// written and how the output ends.
TEST(HistoryJson, OneObjectPerPlayerInUtf8WithTheIndexAsItsFloat) {
    const auto db = worked_example();
    // The order of the slots is the order of the objects, so players[0] is Ann and players[1] the
    // player with games.
    const int slots[] = {1, 2};
    const std::string text = teeward::reports::history_json(db, slots, 1996);
    ASSERT_TRUE(text.ends_with("}\n]\n"));
    // parse throws on malformed JSON and on bytes that are not valid UTF-8, so a name passed
    // through in Latin-1 would already fail here.
    const auto players = nlohmann::json::parse(text);
    // Fatal, because players[1] is read below and must exist.
    ASSERT_EQ(players.size(), 2u);
    EXPECT_EQ(players[0]["slot"], 1);
    // A player without games still gets an object, with an empty array and null for both extremes.
    EXPECT_EQ(players[0]["games"], nlohmann::json::array());
    EXPECT_TRUE(players[0]["lowest"].is_null());
    EXPECT_TRUE(players[0]["highest"].is_null());

    const auto& jose = players[1];
    EXPECT_EQ(jose["slot"], 2);
    EXPECT_EQ(jose["name"], "Jos\xc3\xa9");  // e acute in UTF-8
    ASSERT_EQ(jose["games"].size(), 7u);
    // The first four games have no index and are written as 0.
    const std::vector<float> after = {0, 0, 0, 0, 14.9f, 14.9f, 15.2f};
    for (std::size_t i = 0; i < after.size(); ++i) {
        const auto& game = jose["games"][i];
        // The array counts from 0 and the games from 1, hence i + 1 here and in the lookups below.
        EXPECT_EQ(game["game"], static_cast<int>(i) + 1);
        EXPECT_EQ(game["date"], db.game(2, static_cast<int>(i) + 1).date);
        EXPECT_EQ(game["gross"], db.game(2, static_cast<int>(i) + 1).gross);
        EXPECT_EQ(game["index"].get<float>(), after[i]) << i;
    }
    // Widened to double, 15.2f would print as 15.199999809..., so this checks the raw text for the
    // short form. The line break straight after the number also shows that no comma follows it.
    EXPECT_NE(text.find("\"index\": 15.2\n"), std::string::npos);  // written short, read back as the float
    // The zeros of games 1 to 4 do not count as the lowest, and of games 5 and 6, both at 14.9,
    // the earlier is named. The comparison is with the double 14.9, which the value equals only
    // because it was written short; the widened float would be 14.8999996....
    EXPECT_EQ(jose["lowest"], (nlohmann::json{{"game", 5}, {"date", "11/30/96"}, {"index", 14.9}}));
    EXPECT_EQ(jose["highest"], (nlohmann::json{{"game", 7}, {"date", "12/21/96"}, {"index", 15.2}}));
}

}  // namespace
