/*
 * Pins the wording of the world-rules working for small hand-made records. Each case builds a
 * one-player database, works out the index with world_rules_index and hands the result to
 * world_explanation_text. One test compares a complete text, layout included; the other looks for
 * chosen sentences in texts with their lines joined, so that wrapping does not matter there, and
 * checks the line width separately. The expected figures can be followed by hand, since at slope
 * 113 a differential is simply gross less rating less PCC.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "database/score_database.hpp"
#include "handicap/world_rules.hpp"
#include "reports/world_explanation_text.hpp"

namespace {

using teeward::database::ScoreDatabase;

// One stored game in the order gross, rating, slope, date; a slope of 0 stands for a game without
// one.
struct Game {
    int gross;
    float rating;
    float slope;
    const char* date;
};

ScoreDatabase set_of(const std::vector<Game>& games) {
    ScoreDatabase db;
    // Room for 40 games; the longest record below, rising(16), has 36.
    db.create_tables(2, 40);
    db.default_slope = 113;
    db.default_rating = 72;
    // The name holds the single byte E9, not a UTF-8 sequence, and the texts must give it back
    // unchanged. A hex escape swallows every hex digit after it, so in the expected strings no
    // such character may follow directly.
    db.name(1) = "Jos\xe9";
    db.highest_player = 1;
    for (std::size_t i = 0; i < games.size(); ++i) {
        // Game numbers start at 1, the vector at 0.
        auto& game = db.game(1, static_cast<int>(i) + 1);
        game.gross = static_cast<std::int16_t>(games[i].gross);
        game.rating = games[i].rating;
        game.slope = games[i].slope;
        game.date = games[i].date;
    }
    return db;
}

// With after_game 0 the text explains the current index, otherwise the one after that stored game
// number.
std::string explained(const ScoreDatabase& db, int after_game = 0) {
    const auto working = teeward::handicap::world::world_rules_index(db, 1, 1996);
    return teeward::reports::world_explanation_text(db, 1, working, after_game);
}

// One space replaces each newline, so the columns of a table row keep their places, but a blank
// line turns into two spaces: an expected string with single spaces cannot run from one paragraph
// into the next.
std::string flat(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

TEST(WorldExplanationText, ThreeDifferentialsTheLowestLessTwo) {
    // 15.3, 15.2 and 16.6 give 13.2 (the rules' own example of three scores).
    ScoreDatabase db = set_of({{85, 69.7f, 113, "11/02/96"}, {85, 69.8f, 113, "11/10/96"}, {85, 68.4f, 113, "11/16/96"}});
    // The allowance is taken from the unrounded course handicap: 13.2 x 0.95 = 12.54 rounds to 13,
    // while the rounded 13 x 0.95 = 12.35 would give 12.
    EXPECT_EQ(explained(db),
              "Player # 1: Jos\xe9\n"
              "World-rules index (estimate) after game 3 (11/16/96), the last of 3\n"
              "games in the order of play: the current index.\n"
              "It is an estimate: the gross score stands in for the adjusted gross\n"
              "score, which needs the hole scores.\n"
              "\n"
              "It looks at the 3 differentials, from game 1 to game 3 in the order of\n"
              "play.\n"
              "Game  Date      Gross  Rating  Slope  PCC  Differential  Less  Used\n"
              "   1  11/02/96     85    69.7    113    0          15.3\n"
              "   2  11/10/96     85    69.8    113    0          15.2        yes\n"
              "   3  11/16/96     85    68.4    113    0          16.6\n"
              "A differential is 113 / slope x (gross - rating - PCC), to a tenth, a\n"
              "half upward. The set has no course list, so the PCC is 0.\n"
              "\n"
              "With 3 differentials the lowest counts: game 2, 15.2, and 2.0 comes\n"
              "off it: 13.2.\n"
              "The world-rules index (estimate) is 13.2.\n"
              "\n"
              "At the default rating 72 and slope 113 (the set has no course list, so\n"
              "there is no par term) the index gives a course handicap of\n"
              "13.2 x 113 / 113 = 13.2, which rounds to 13. At the allowance of 95 %\n"
              "the playing handicap is 12.54, which rounds to 13.\n");
}

// Twenty games of differential 10.0 in January 1996, then games of 30.0.
ScoreDatabase rising(int high_games) {
    std::vector<Game> games;
    static std::vector<std::string> dates;
    dates.clear();
    for (int k = 1; k <= 20 + high_games; ++k) {
        // Days 1 to 28 fall in January and game 29 is on 1 February, so each game has its own
        // later day and the stored order is the order of play. Game 34, the last of rising(14), is
        // on 02/06/96.
        const int month = k <= 28 ? 1 : 2, day = k <= 28 ? k : k - 28;
        dates.push_back((month < 10 ? "0" : "") + std::to_string(month) + "/" + (day < 10 ? "0" : "") +
                        std::to_string(day) + "/96");
    }
    // At rating 70 and slope 113, gross 80 gives 10.0 and gross 100 gives 30.0. The date stays
    // empty here because Game holds only a pointer; the built strings go into the database below.
    for (int k = 1; k <= 20 + high_games; ++k) games.push_back({k <= 20 ? 80 : 100, 70.0f, 113, ""});
    ScoreDatabase db = set_of(games);
    for (int k = 1; k <= 20 + high_games; ++k) db.game(1, k).date = dates[static_cast<std::size_t>(k - 1)];
    return db;
}

// What the working says, each case a few sentences of it (the lines joined).
TEST(WorldExplanationText, SaysWhatEachPartOfTheRulesDid) {
    ScoreDatabase with_courses = set_of({{85, 69.7f, 113, "11/02/96"}, {85, 69.8f, 113, "11/10/96"},
                                         {85, 68.4f, 113, "11/16/96"}, {90, 69.7f, 0, "11/23/96"}});
    // Default rating and slope are made equal to those of the one listed course, 697000 and
    // 1130000 being 69.7 and 113 in ten-thousandths. The working can then name the course and use
    // its par: 13.2 + (69.7 - 72) = 10.9.
    with_courses.default_rating = 69.7f;
    with_courses.courses.held = true;
    with_courses.courses.allowance = 90;
    with_courses.courses.courses.push_back({"Pine Hills", "White", {697000}, {1130000}, 72});
    // The day of game 2, whose differential drops from 15.2 to 85 - 69.8 - 1 = 14.2.
    with_courses.courses.conditions.push_back({{1996, 11, 10}, 1});
    // One date that does not read as a day is enough to keep the whole record in its stored order.
    ScoreDatabase unreadable = set_of({{85, 69.7f, 113, "11/02/96"}, {85, 69.8f, 113, "1996-11-10"},
                                       {85, 68.4f, 113, "11/16/96"}});
    // Played in the order 2, 3, 1, so the current index is the one after game 1.
    ScoreDatabase out_of_order = set_of({{85, 69.7f, 113, "11/22/96"}, {85, 69.8f, 113, "11/10/96"},
                                         {85, 68.4f, 113, "11/16/96"}});
    // The expected strings are matched against the joined text. Both cap cases end at 13.0, by
    // different routes, so the sentences matter and not just the index. With 14 high games, 15.0
    // is 7.0 above the low 8.0, giving 8.0 + 3.0 + 4.0 / 2 = 13.0. With 16, the last 20 hold four
    // of 10.0, so the lowest 8 average 20.0; the soft cap gives 8.0 + 3.0 + 9.0 / 2 = 15.5, and
    // the hard cap holds that at 8.0 + 5.0.
    const struct {
        const char* what;
        ScoreDatabase db;
        int after_game;
        std::vector<std::string> says;
    } cases[] = {
        {"no games", set_of({}), 0, {"Player # 1: Jos\xe9 No games yet: there is no world-rules index (estimate). "}},
        {"two games", set_of({{85, 69.7f, 113, "11/02/96"}, {85, 69.8f, 113, "11/10/96"}}), 0,
         {"There is no index yet: 2 differentials are held, and with fewer than 3 differentials no index is "
          "worked out."}},
        {"an earlier game", set_of({{85, 69.7f, 113, "11/02/96"}, {85, 69.8f, 113, "11/10/96"},
                                    {85, 68.4f, 113, "11/16/96"}, {80, 68.4f, 113, "11/18/96"}}),
         3,
         {"after game 3 (11/16/96), game 3 of 4 in the order of play.", "The world-rules index (estimate) is 13.2."}},
        // 15.3, 15.2 - 1 (the PCC), 16.6, and 20.3 at the default slope: 4 differentials.
        {"the course list", with_courses, 0,
         {"   2  11/10/96     85    69.8    113   +1          14.2        yes",
          "The PCC is the playing conditions of the day, from the course list.",
          "Game 4 has no slope: its differential is worked out at the default slope 113.",
          "With 4 differentials the lowest counts: game 2, 14.2, and 1.0 comes off it: 13.2.",
          "At the default rating 69.7 and slope 113 (par 72: Pine Hills, White) the index gives a course "
          "handicap of 13.2 x 113 / 113 + (69.7 - 72) = 10.9, which rounds to 11. At the allowance of 90 % the "
          "playing handicap is 9.81, which rounds to 10."}},
        {"a date that is no day", unreadable, 0,
         {"Game 2: the date \"1996-11-10\" is not a calendar date, so the games are taken in their stored order."}},
        {"the order of play", out_of_order, 0,
         {"after game 1 (11/22/96), the last of 3 games in the order of play: the current index.",
          "The games are taken in the order of their dates; games of one day in their stored order.",
          "from game 2 to game 1 in the order of play."}},
        // Index 14.8 (16.8 - 2.0), then a differential of 6.8: 8.0 below it.
        {"an exceptional score", set_of({{87, 70.2f, 113, "11/02/96"}, {87, 70.2f, 113, "11/10/96"},
                                         {87, 70.2f, 113, "11/16/96"}, {77, 70.2f, 113, "11/18/96"}}),
         0,
         {"   4  11/18/96     77    70.2    113    0           6.8   1.0  yes",
          "Game 4 (11/18/96) is an exceptional score: its differential before rounding, 6.8, is 8.0 below the "
          "index in effect when it was played, 14.8 (7.0 to 9.9), so it takes 1.0 off each of the most recent 20 "
          "differentials, itself included.",
          "With 4 differentials the lowest counts: game 4, after its reduction, 5.8, and 1.0 comes off it: 4.8."}},
        // 6 of 10.0 and 14 of 30.0: the lowest 8 give 15.0, 7.0 above the low index, the 8.0 (10.0 - 2.0)
        // after game 3.
        {"the soft cap", rising(14), 0,
         {"The low index, the lowest of the 365 days before 02/06/96, is 8.0, after game 3 (01/03/96). 15.0 is "
          "more than 3.0 above it, so the rise beyond 3.0, 4.0, is halved, to a tenth, a half upward (the soft "
          "cap): 13.0.",
          "divided by 8 that is 15.0, which to a tenth, a half upward, is 15.0.",
          "The world-rules index (estimate) is 13.0."}},
        {"the hard cap", rising(16), 0,
         {"20.0 is more than 3.0 above it, so the rise beyond 3.0, 9.0, is halved, to a tenth, a half upward (the "
          "soft cap): 15.5. That is still more than 5.0 above it, so it is held at 13.0 (the hard cap).",
          "The world-rules index (estimate) is 13.0."}},
        {"no cap", rising(0), 0, {"after game 3 (01/03/96). 10.0 is not more than 3.0 above it, so no cap acts."}},
    };
    for (const auto& c : cases) {
        const std::string text = explained(c.db, c.after_game);
        // The search uses the joined text, but a failure prints the text as wrapped.
        for (const std::string& said : c.says)
            EXPECT_NE(flat(text).find(said), std::string::npos) << c.what << ": " << said << "\n" << text;
        for (std::size_t at = 0, end; at < text.size(); at = end + 1) {
            end = text.find('\n', at);
            // The width is measured on the wrapped text, without the newline, and in bytes.
            EXPECT_LE(end - at, 70u) << c.what << ": " << text.substr(at, end - at);
        }
    }
}

}  // namespace
