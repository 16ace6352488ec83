/*
 * Builds a small score database in memory and checks the figures and texts that the CSV and JSON
 * exports make of it. The usual path is club(), then player_records, then a writer that gets both
 * the database and the records, and whose text is split by lines() or parsed as JSON. Tests that
 * alter the database do so before they make the records for that export. Expected values are fixed
 * strings where the sum can be done by hand and otherwise come from the handicap functions or the
 * records themselves.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "database/exact_decimal.hpp"
#include "database/score_database.hpp"
#include "handicap/game_differentials.hpp"
#include "handicap/handicap.hpp"
#include "handicap/world_course_handicap.hpp"
#include "handicap/world_rules.hpp"
#include "reports/csv_export.hpp"
#include "reports/exact_number.hpp"
#include "reports/export_records.hpp"
#include "reports/json_export.hpp"
#include "reports/player_block.hpp"

namespace {

using teeward::database::GameRecord;
using teeward::database::ScoreDatabase;
namespace reports = teeward::reports;

// Slot 1 with seven games, slot 2 free, slot 3 without games.
ScoreDatabase club(const std::string& first_name = "Ann") {
    ScoreDatabase db;
    // Room for 4 players and 10 games each, more than is filled; the JSON test reads both numbers
    // back as player_capacity and games_per_player.
    db.create_tables(4, 10);
    db.default_rating = 70.5f;
    db.default_slope = 113;
    db.handicap_fraction = 0.8f;
    db.page_heading = "Pine \"Valley\" & <Co>";
    db.today_date = "12/21/96";
    db.name(1) = first_name;
    // Fields run gross, date, rating, slope. The fifth game has slope 0, which makes the
    // differential use the default slope of 113, and the last has the lowest gross, 85.
    const GameRecord games[] = {{95, "11/02/96", 71.2f, 125}, {88, "11/10/96", 69.8f, 140}, {91, "11/16/96", 71.2f, 125},
                                {86, "11/23/96", 69.8f, 118}, {93, "11/30/96", 72.0f, 0},   {89, "12/07/96", 71.2f, 125},
                                {85, "12/21/96", 70.5f, 120}};
    int k = 1;
    for (const auto& game : games) db.game(1, k++) = game;
    db.name(3) = "Bob";
    db.highest_player = 3;
    // Each pair is a score and the number of the player who holds it. today_net is left unset so
    // that the JSON test finds null for it.
    db.season_gross = {85, 1};
    db.season_net = {75, 1};
    db.today_gross = {85, 1};
    return db;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "every record ends with CR LF";
        // Without the break, npos + 2 would wrap round to 1 and the loop would start again near
        // the beginning of the text. A lone CR or LF inside a field does not split a record, which
        // the case with a CR in the date relies on.
        if (end == std::string::npos) break;
        result.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return result;
}

TEST(GameDifferentials, AreTheWindowsOwn) {
    const auto db = club();
    const auto differentials = teeward::handicap::game_differentials(db, 1);
    ASSERT_EQ(differentials.size(), 7u);
    // The comparison is exact, so the expected value repeats the sum in double from the float's
    // real value, 71.19999694824219 rather than 71.2.
    EXPECT_EQ(differentials[0], 113 * (95 - static_cast<double>(71.2f)) / 125);
    EXPECT_EQ(differentials[4], 113 * (93 - static_cast<double>(72.0f)) / 113);  // no slope: the default
    // The explanation's window before the next game holds the same values.
    teeward::handicap::HandicapWorking working;
    teeward::handicap::GameHandicaps(db, 1, 8).next(&working);
    for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(working.index.window[i].differential, differentials[i]);
    EXPECT_TRUE(teeward::handicap::game_differentials(db, 3).empty());
}

TEST(ExportRecords, CarryTheReportsFiguresAndLowScores) {
    const auto db = club();
    const auto records = reports::player_records(db, 1996);
    ASSERT_EQ(records.size(), 2u);  // the free slot is skipped
    EXPECT_EQ(records[0].slot, 1);
    EXPECT_EQ(records[1].slot, 3);
    const auto block = reports::player_block(db, 1);
    EXPECT_EQ(records[0].block.header, block.header);
    // The handicap before game 8, one past the seven stored, is the current one.
    const auto current = teeward::handicap::compute(db, 1, 8);
    EXPECT_EQ(records[0].block.current_index, current.index);
    EXPECT_EQ(records[0].block.current_handicap, current.course_handicap);
    EXPECT_EQ(records[0].low_gross, 85);
    for (const auto& line : block.games) {
        if (line.lowest) {
            EXPECT_EQ(records[0].low_net, line.net);
        }
    }
    EXPECT_FALSE(records[1].block.has_games);
}

TEST(GamesCsv, OneRecordPerStoredGameWithTheReportsLineFigures) {
    const auto db = club();
    const auto records = reports::player_records(db, 1996);
    const auto rows = lines(reports::games_csv(db, records));
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[0], "player,name,game,date,gross,rating,slope,differential,index,course_handicap,net");
    // The rating prints as the short 71.2, but the differential is worked from the float behind
    // it: 113 x (95 - 71.19999694824219) / 125 = 21.515202758789062, not 21.5152.
    EXPECT_EQ(rows[1], "1,Ann,1,11/02/96,95,71.2,125,21.515202758789062,0,0,95");
    // The slope column shows the stored 0 while the differential uses the default: 113 x (93 - 72)
    // / 113 = 21.
    EXPECT_EQ(rows[5], "1,Ann,5,11/30/96,93,72,0,21,0,0,93");
    const auto& last = records[0].block.games[6];  // 113 x (85 - 70.5) / 120 = 13.65416...
    EXPECT_EQ(rows[7], "1,Ann,7,12/21/96,85,70.5,120,13.654166666666667," + reports::exact_number(last.index) + "," +
                           std::to_string(last.course_handicap) + "," + std::to_string(last.net));
}

TEST(PlayersCsv, OneRecordPerPlayerAndNoLowScoresWithoutGames) {
    const auto db = club();
    const auto records = reports::player_records(db, 1996);
    const auto rows = lines(reports::players_csv(db, records));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], "player,name,games,index,course_handicap,low_gross,low_net");
    EXPECT_EQ(rows[1], "1,Ann,7," + reports::exact_number(records[0].block.current_index) + "," +
                           std::to_string(records[0].block.current_handicap) + ",85," +
                           std::to_string(records[0].low_net));
    // Bob has no games, so his low scores are empty fields rather than 0, while his index and
    // handicap are written as 0.
    EXPECT_EQ(rows[2], "3,Bob,0,0,0,,");
}

TEST(Csv, QuotesWhatWouldSplitAFieldAndWritesUtf8) {
    struct Case {
        std::string name;  // Latin-1, as the files hold it
        std::string field;
    };
    // A field is quoted when it holds a comma or a quote, and inner quotes are doubled, so a lone
    // quote becomes four. HTML characters pass unchanged. In a new case, mind that a hex escape
    // takes in any hex digits after it: a letter from a to f right behind \xe9 would join it.
    const std::vector<Case> cases = {
        {"Plain", "Plain"},
        {"Smith, Jr", "\"Smith, Jr\""},
        {"The \"Ace\"", "\"The \"\"Ace\"\"\""},
        {"\"", "\"\"\"\""},
        {"Ren\xe9", "Ren\xc3\xa9"},
        {"M\xfcller, \"J\xf6rg\"", "\"M\xc3\xbcller, \"\"J\xc3\xb6rg\"\"\""},
        {"<b>&'x", "<b>&'x"},
    };
    for (const auto& c : cases) {
        const auto db = club(c.name);
        const auto records = reports::player_records(db, 1996);
        // The 2 is the length of "1,", and row 1 is the first player after the header.
        EXPECT_EQ(lines(reports::players_csv(db, records))[1].substr(0, 2 + c.field.size()), "1," + c.field) << c.field;
        EXPECT_EQ(lines(reports::games_csv(db, records))[1].substr(0, 2 + c.field.size() + 1), "1," + c.field + ",")
            << c.field;
    }
}

// A text cell a spreadsheet would take for a formula gets a leading apostrophe;
// the same characters further in, and the numbers, are written as they are.
TEST(Csv, TextThatASpreadsheetWouldRunGetsALeadingApostrophe) {
    // The apostrophe stands inside the quotes when a field needs both, as the case with a leading
    // CR shows. A leading tab gets the apostrophe but no quotes, and a text that already begins
    // with an apostrophe gets no second one.
    const struct {
        std::string date;
        std::string field;
    } cases[] = {
        {"=HYPERLINK(\"http://evil.example/\")", "\"'=HYPERLINK(\"\"http://evil.example/\"\")\""},
        {"@SUM(1+9)", "'@SUM(1+9)"},
        {"+1/5/96", "'+1/5/96"},
        {"-1/5/96", "'-1/5/96"},
        {"\t=1+2", "'\t=1+2"},
        {"\r=1+2", "\"'\r=1+2\""},
        {"'=1", "'=1"},
        {"12/21/96", "12/21/96"},
        {"12/21/96=+-@", "12/21/96=+-@"},
    };
    for (const auto& c : cases) {
        auto db = club();
        db.game(1, 1).date = c.date;
        db.game(1, 1).rating = -71.5f;  // a negative number stays a number
        db.name(3) = "=Bob";
        const auto records = reports::player_records(db, 1996);
        const auto games = lines(reports::games_csv(db, records));
        // The cut is 8 characters for "1,Ann,1,", then the field, then 4 for ",95,", so the comma
        // after the field is checked too.
        EXPECT_EQ(games[1].substr(0, 8 + c.field.size() + 4), "1,Ann,1," + c.field + ",95,") << c.date;
        EXPECT_NE(games[1].find(",-71.5,"), std::string::npos) << games[1];
        EXPECT_EQ(lines(reports::players_csv(db, records))[2].substr(0, 7), "3,'=Bob");
    }
}

TEST(ExportJson, HoldsTheSettingsRecordsAndEveryGame) {
    const auto db = club("Ren\xe9");
    const auto records = reports::player_records(db, 1996);
    const auto json = nlohmann::json::parse(reports::export_json(db, records));
    EXPECT_EQ(json["heading"], "Pine \"Valley\" & <Co>");
    EXPECT_EQ(json["today"], "12/21/96");
    EXPECT_EQ(json["default_rating"], 70.5);
    EXPECT_EQ(json["default_slope"], 113.0);
    // The stored float is 0.8f, a little above 0.8, yet the percentage must come out as exactly
    // 80.
    EXPECT_EQ(json["percentage"], 80.0);
    EXPECT_EQ(json["handicap_fraction"], 0.8);  // the float's shortest decimal
    EXPECT_EQ(json["player_capacity"], 4);
    EXPECT_EQ(json["games_per_player"], 10);
    // Comparing whole objects also fails on an extra or missing key.
    EXPECT_EQ(json["records"]["season_gross"], (nlohmann::json{{"score", 85}, {"player", 1}, {"name", "Ren\xc3\xa9"}}));
    EXPECT_EQ(json["records"]["today_gross"]["score"], 85);
    EXPECT_TRUE(json["records"]["today_net"].is_null());
    ASSERT_EQ(json["players"].size(), 2u);
    const auto& ann = json["players"][0];
    EXPECT_EQ(ann["player"], 1);
    EXPECT_EQ(ann["name"], "Ren\xc3\xa9");
    EXPECT_EQ(ann["course_handicap"], records[0].block.current_handicap);
    ASSERT_EQ(ann["games"].size(), 7u);
    int marked = 0;
    for (std::size_t i = 0; i < 7; ++i) {
        const auto& game = ann["games"][i];
        const auto& line = records[0].block.games[i];
        EXPECT_EQ(game["game"], i + 1);
        EXPECT_EQ(game["date"], line.game->date);
        EXPECT_EQ(game["gross"], line.game->gross);
        EXPECT_EQ(game["differential"], records[0].differentials[i]);
        EXPECT_EQ(game["course_handicap"], line.course_handicap);
        EXPECT_EQ(game["net"], line.net);
        EXPECT_EQ(game["lowest_net"], line.lowest);
        marked += line.lowest ? 1 : 0;
    }
    EXPECT_EQ(marked, 1);
    EXPECT_EQ(ann["games"][4]["slope"], 0.0);
    const auto& bob = json["players"][1];
    EXPECT_TRUE(bob["low_gross"].is_null());
    EXPECT_TRUE(bob["low_net"].is_null());
    EXPECT_TRUE(bob["games"].empty());
}

// A set with a course list: the world-rules index (estimate) and its course
// handicap close each CSV row and are added to the JSON, as history and explain
// --rules=world give them; without a course list the exports are as they were.
TEST(Exports, OfASetWithACourseListAddTheWorldRulesFigures) {
    ScoreDatabase db = club();
    // Exported before the course list is set, to compare with later: the new rows must begin with
    // these, and the new JSON must equal this one once the added fields are taken out.
    const auto plain_records = reports::player_records(db, 1996);
    const std::string plain_csv = reports::games_csv(db, plain_records);
    const std::string plain_players = reports::players_csv(db, plain_records);
    const std::string plain_json = reports::export_json(db, plain_records);
    EXPECT_EQ(plain_csv.find("world"), std::string::npos);
    EXPECT_EQ(plain_json.find("world"), std::string::npos);

    db.courses.held = true;
    db.courses.allowance = 90;
    // Rating and slope are held in ten-thousandths here: 712000 is 71.2 and 1250000 is 125. The
    // second course has 70.5 and 113, the database's defaults.
    db.courses.courses.push_back({"Pine Hills", "White", {712000}, {1250000}, 72});
    db.courses.courses.push_back({"Pine Hills", "Red", {705000}, {1130000}, 71});  // the default course
    const auto records = reports::player_records(db, 1996);
    const auto world = teeward::handicap::world::world_rules_index(db, 1, 1996);
    const auto games = lines(reports::games_csv(db, records));
    const auto old_games = lines(plain_csv);
    ASSERT_EQ(games.size(), 8u);
    EXPECT_EQ(games[0], old_games[0] + ",world_index,world_course_handicap");
    // Games 1 to 3 have no index before them; game 4 the 3 differentials' index.
    for (int k = 1; k <= 7; ++k) {
        const auto& row = games[static_cast<std::size_t>(k)];
        ASSERT_TRUE(row.starts_with(old_games[static_cast<std::size_t>(k)] + ",")) << row;
        const auto before = world.game(k)->index_before;
        if (!before) {
            EXPECT_EQ(row, old_games[static_cast<std::size_t>(k)] + ",,") << k;
            continue;
        }
        const auto& game = db.game(1, k);
        const auto handicap = teeward::handicap::world::game_course_handicap(*before, game.rating, game.slope,
                                                                             db.default_slope, &db.courses);
        EXPECT_EQ(row, old_games[static_cast<std::size_t>(k)] + "," + teeward::database::tenths_text(*before) + "," +
                           std::to_string(handicap->course_handicap))
            << k;
    }
    // The loop above follows whatever index world gives, so these two lines pin the border between
    // game 3 and game 4.
    EXPECT_FALSE(world.game(3)->index_before);
    EXPECT_TRUE(world.game(4)->index_before);
    const auto players = lines(reports::players_csv(db, records));
    const auto old_players = lines(plain_players);
    const int current = *world.current_index();
    // A player's row belongs to no single game, so its course handicap is worked out for the
    // default rating and slope.
    const auto at_default = teeward::handicap::world::game_course_handicap(current, db.default_rating, db.default_slope,
                                                                           db.default_slope, &db.courses);
    ASSERT_TRUE(at_default->par);  // the default course is in the list
    EXPECT_EQ(players[0], old_players[0] + ",world_index,world_course_handicap");
    EXPECT_EQ(players[1], old_players[1] + "," + teeward::database::tenths_text(current) + "," +
                              std::to_string(at_default->course_handicap));
    EXPECT_EQ(players[2], old_players[2] + ",,");  // Bob: no games, no index

    const auto json = nlohmann::json::parse(reports::export_json(db, records));
    const auto old_json = nlohmann::json::parse(plain_json);
    const auto& ann = json["players"][0];
    // The index is a whole number of tenths, so 153 would stand for 15.3; dividing by 10.0 keeps
    // the fraction that an integer division would drop.
    EXPECT_EQ(ann["world_index"], current / 10.0);
    EXPECT_EQ(ann["world_course_handicap"], at_default->course_handicap);
    EXPECT_EQ(ann["games"][3]["world_index"], *world.game(4)->index_before / 10.0);
    EXPECT_TRUE(ann["games"][0]["world_index"].is_null());
    EXPECT_TRUE(ann["games"][0]["world_course_handicap"].is_null());
    EXPECT_TRUE(json["players"][1]["world_index"].is_null());
    // Everything else as it was: the fields are only added.
    auto without = json;
    for (auto& player : without["players"]) {
        player.erase("world_index");
        player.erase("world_course_handicap");
        for (auto& game : player["games"]) {
            game.erase("world_index");
            game.erase("world_course_handicap");
        }
    }
    EXPECT_EQ(without, old_json);
}

}  // namespace
