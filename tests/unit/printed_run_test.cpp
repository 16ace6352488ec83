#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "database/data_files.hpp"
#include "database/score_database.hpp"
#include "platform/host_file_system.hpp"
#include "reports/line_printer.hpp"
#include "reports/printed_run.hpp"
#include "reports/report_order.hpp"

namespace {

using teeward::database::ScoreDatabase;
using teeward::reports::LinePrinter;
using teeward::reports::printed_run;

const std::string club = std::string(TEEWARD_TEST_DATA) + "/report/CLUB";

std::string file_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

ScoreDatabase load_club() {
    auto fs = teeward::platform::make_host_file_system();
    ScoreDatabase db;
    db.base_path = club;
    teeward::database::load_name_file(*fs, db);
    teeward::database::load_score_file(*fs, db);
    return db;
}

std::vector<std::int16_t> slots(int first, int last) {
    std::vector<std::int16_t> order(static_cast<std::size_t>(last - first + 1));
    std::iota(order.begin(), order.end(), static_cast<std::int16_t>(first));
    return order;
}

TEST(LinePrinter, PrintsAtAColumnLikeALinePrintersTab) {
    LinePrinter p;
    p.print_at(1, "ab");      // already at column 1: no blank
    p.print_at(5, "cd");      // position 3: two blanks
    p.print_at(7, "e");       // exactly at 7
    EXPECT_EQ(p.position(), 8);
    p.print_at(4, "f");       // passed: a new line first
    p.end_line();
    p.end_line();             // an empty line
    p.print("gh");
    p.form_feed();            // byte 12 and its own line end
    EXPECT_EQ(p.position(), 1);
    EXPECT_EQ(p.bytes(), "ab  cde\r\n   f\r\n\r\ngh\f\r\n");
}

TEST(LinePrinter, WithASinkHandsOnFullPiecesAndTheRestAtFlush) {
    std::vector<std::string> pieces;
    LinePrinter p([&](std::string_view piece) { pieces.emplace_back(piece); }, 8);
    p.print("abcde");
    p.print_at(8, "fg");  // the blanks fill the piece, which goes before "fg"
    EXPECT_EQ(p.position(), 10);  // the columns run on across pieces
    p.print("0123456789");        // longer than a piece: handed on whole
    p.end_line();
    p.flush();
    p.flush();  // nothing more to hand on
    EXPECT_EQ(pieces, (std::vector<std::string>{"abcde  ", "fg", "0123456789", "\r\n"}));
}

// The fixture set: zeta (slot 1, seven games, a plus handicap from game 6), a free
// slot 2, Alpha (slot 3, no games) and BETA (slot 4, two games, one without a slope).
TEST(PrintedRun, LongFormInSlotOrderMatchesTheFixture) {
    const auto db = load_club();
    EXPECT_EQ(printed_run(db, slots(1, db.highest_player), false),
              file_bytes(std::string(TEEWARD_TEST_DATA) + "/report/club-long.prn"));
}

TEST(PrintedRun, InPiecesTheSameBytes) {
    const auto db = load_club();
    for (const bool short_form : {false, true}) {
        std::string pieces;
        teeward::reports::write_printed_run(db, slots(1, db.highest_player), short_form,
                                            [&](std::string_view piece) { pieces += piece; });
        EXPECT_EQ(pieces, printed_run(db, slots(1, db.highest_player), short_form));
    }
}

TEST(PrintedRun, ShortFormSortedMatchesTheFixture) {
    // zeta's seven items fill exactly 70 columns, so its line ends after the last
    // one; BETA's line stays open until the empty lines before zeta end it.
    auto db = load_club();
    std::vector<std::int16_t> order(static_cast<std::size_t>(db.player_capacity) + 1);
    teeward::reports::number_positions(order, 1, db.highest_player);
    teeward::reports::sort_by_name(db, order, db.highest_player);
    EXPECT_EQ(printed_run(db, teeward::reports::run_positions(order, 1, db.highest_player), true),
              file_bytes(std::string(TEEWARD_TEST_DATA) + "/report/club-short-sorted.prn"));
}

// The first line of the pages: the heading at its column.
std::string heading_line(const std::string& heading) {
    ScoreDatabase db;
    db.create_tables(1, 1);
    db.page_heading = heading;
    const std::string pages = printed_run(db, {}, false);
    return pages.substr(0, pages.find("\r\n"));
}

TEST(PrintedRun, PageHeadingIsCentredHalvesToEven) {
    const std::string h21(21, 'H'), h23(23, 'H'), h79(79, 'H'), h90(90, 'H');
    EXPECT_EQ(heading_line(h21), std::string(29, ' ') + h21);  // 29.5: column 30
    EXPECT_EQ(heading_line(h23), std::string(27, ' ') + h23);  // 28.5: column 28
    EXPECT_EQ(heading_line(h79), h79);                         // 0.5 gives 0: column 1
    EXPECT_EQ(heading_line(h90), h90);
    ScoreDatabase db;
    db.create_tables(1, 1);
    db.page_heading = "X";
    EXPECT_EQ(printed_run(db, {}, false),
              std::string(39, ' ') + "X\r\n\r\n\r\n\r\n\f\r\n");  // 39.5: column 40; no players
}

// A player with 11 games brings the count to 20 (heading 3, empty lines 2, header 2,
// column header 2, games 11); the next player's empty lines make it 22.
ScoreDatabase page_break_set(int second_player_games) {
    ScoreDatabase db;
    db.create_tables(2, 40);
    db.default_slope = 113;
    db.handicap_fraction = 1.0f;
    db.page_heading = "Club";
    db.name(1) = "Ann";
    db.name(2) = "Bob";
    db.highest_player = 2;
    for (int k = 1; k <= 11; ++k) db.game(1, k) = {90, "12/01/96", 70.0f, 113};
    for (int k = 1; k <= second_player_games; ++k) db.game(2, k) = {88, "12/02/96", 70.0f, 113};
    return db;
}

TEST(PrintedRun, LongFormBreaksThePageWhenGamesAndCountPass56) {
    const std::string heading_block = std::string(37, ' ') + "Club\r\n\r\n\r\n";  // column 38
    // 40 + 22 > 56: the two empty lines, the form feed and a new heading block.
    const std::string broken = printed_run(page_break_set(40), slots(1, 2), false);
    const auto at = broken.find("Player # 2");
    ASSERT_NE(at, std::string::npos);
    const std::string before_bob = "\r\n\r\n\f\r\n" + heading_block;
    EXPECT_EQ(broken.substr(at - before_bob.size(), before_bob.size()), before_bob);
    EXPECT_EQ(broken.find('\f'), at - heading_block.size() - 3);  // the first form feed
    // 35 + 22 = 57 breaks; 34 + 22 = 56 is not beyond: no form feed but the last.
    const std::string just_broken = printed_run(page_break_set(35), slots(1, 2), false);
    EXPECT_LT(just_broken.find('\f'), just_broken.find("Player # 2"));
    const std::string kept = printed_run(page_break_set(34), slots(1, 2), false);
    EXPECT_EQ(kept.find('\f'), kept.size() - 3);
}

TEST(PrintedRun, ATextThatRunsIntoTheNextColumnBreaksTheLineThere) {
    ScoreDatabase db;
    db.create_tables(1, 3);
    db.default_slope = 113;
    db.handicap_fraction = 1.0f;
    db.name(1) = "Ann";
    db.highest_player = 1;
    db.game(1, 1) = {90, "12/01/96", 70.5f, 113};
    db.game(1, 2) = {91, "December 1st", 70.5f, 113};       // 12 characters: past column 11
    db.game(1, 3) = {92, "12/03/96", 70.5f, -1.234567e20f};  // 13 characters from column 60: past 72
    const std::string pages = printed_run(db, slots(1, 1), false);
    const auto blanks = [](std::size_t n) { return std::string(n, ' '); };
    const std::string games = "12/01/96   90        0         90*         70.5            113.0         +0.0\r\n"
                              "December 1st\r\n" +
                              blanks(11) + "91        0         91          70.5            113.0         +0.0\r\n"
                              "12/03/96   92        0         92          70.5            -1.234567E+20\r\n" +
                              blanks(73) + "+0.0\r\n";
    EXPECT_NE(pages.find("Index\r\n" + games + "\r\n\f\r\n"), std::string::npos) << pages;
}

TEST(PrintedRun, ShortFormBreaksThePageWhenTheCountPasses51) {
    // Each one-game player adds 4 lines: before player 13 the count is 49 + 4 = 53.
    ScoreDatabase db;
    db.create_tables(14, 1);
    db.default_slope = 113;
    db.handicap_fraction = 1.0f;
    db.page_heading = "Club";
    for (int slot = 1; slot <= 14; ++slot) {
        db.name(slot) = "P" + std::to_string(slot);
        db.game(slot, 1) = {90, "12/01/96", 70.0f, 113};
    }
    db.highest_player = 14;
    const std::string pages = printed_run(db, slots(1, 14), true);
    const auto feed = pages.find('\f');
    EXPECT_LT(pages.find("Player # 12"), feed);
    EXPECT_GT(pages.find("Player # 13"), feed);
    EXPECT_EQ(pages.substr(feed, 3 + 37 + 6), "\f\r\n" + std::string(37, ' ') + "Club\r\n");
    EXPECT_EQ(pages.find('\f', feed + 1), pages.size() - 3);  // then only the last one
}

TEST(PrintedRun, SkipsFreeSlotsAndSlotsBeyondTheCapacity) {
    auto db = load_club();
    const std::vector<std::int16_t> order = {2, 9, 4};
    const std::string pages = printed_run(db, order, true);
    EXPECT_EQ(pages.find("Player # 2"), std::string::npos);
    EXPECT_NE(pages.find("Player # 4: BETA"), std::string::npos);
}

}  // namespace
