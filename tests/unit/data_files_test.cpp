/*
 * Saves and loads score databases on a file system in memory and compares both the values and the
 * exact bytes of the three files: names, scores and the day's best. The tests start from a small
 * written set or from a database built by hand, change one thing, and check what loading or saving
 * makes of it. The name file has to be loaded first, as it brings the table sizes that the score
 * and day files are checked against. Failures are expected as IoError codes, in several tests
 * together with the path of the file at fault.
 */
#include "database/data_files.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "database/number_text.hpp"
#include "platform/io_error.hpp"
#include "support/memory_file_system.hpp"

namespace teeward::database {
namespace {

using testing::MemoryFileSystem;

constexpr const char* base = "\\TEEWRD\\GOLF";

MemoryFileSystem disk() {
    MemoryFileSystem fs;
    fs.make_directory("\\TEEWRD");
    return fs;
}

std::string path_of(std::string_view ext) { return base + std::string(ext); }
std::string file(MemoryFileSystem& fs, std::string_view ext) { return fs.read_file(path_of(ext)); }
void put(MemoryFileSystem& fs, std::string_view ext, std::string_view bytes) { fs.write_file(path_of(ext), bytes); }

// A database without tables: they come from create_tables or from loading a name file. The default
// date equals the one in day_file, so the day's values are taken over; a test that passes another
// date gets them ignored.
ScoreDatabase fresh(const char* today = "07/04/96") {
    ScoreDatabase db;
    db.base_path = base;
    db.today_date = today;
    return db;
}

// The order matters. The name file sets the number of players and of games per player, and the
// other two files have counts and holders that must fit these.
void load_all(MemoryFileSystem& fs, ScoreDatabase& db) {
    load_name_file(fs, db);
    load_score_file(fs, db);
    load_day_file(fs, db);
}

void save_all(MemoryFileSystem& fs, const ScoreDatabase& db) { save_data_file_set(fs, db); }


// The files of a small set as this program writes them.
const char* const name_file =
    " 4 \r\n 3 \r\n 0 \r\n 3 \r\n 70.3 \r\n 113 \r\n  Club \"Pine\", Spring \r\n .85 \r\n"
    "  Ann, the \"Ace\"\r\n\r\nBob\r\n";
// Season gross and holder, then season net and holder. After that each slot up to the highest
// player has its number of games and four lines per game: gross, date, slope, rating. Slot 1 has 2
// games, slot 2 none and slot 3 has 3. The slopes are written with spaces around them and the
// ratings without.
const char* const score_file =
    "72\r\n1\r\n-3\r\n3\r\n"
    "2\r\n72\r\n07/04/96\r\n 113 \r\n70.3\r\n80\r\n07/05/96\r\n 0 \r\n-1.5\r\n"
    "0\r\n"
    "3\r\n90\r\n01/05/96\r\n 125.5 \r\n68.25\r\n91\r\n01/06/96\r\n-2 \r\n0\r\n"
    "89\r\n01/07/96\r\n 1E+07 \r\n.0000001\r\n";
// The date, then the day's gross and holder and its net and holder. 31999 lies just below 32000,
// the value written for no score, and so must still count as a score.
const char* const day_file = "07/04/96\r\n 72 \r\n 1 \r\n 31999 \r\n 3 \r\n";

MemoryFileSystem written_set() {
    MemoryFileSystem fs = disk();
    put(fs, name_ext, name_file);
    put(fs, score_ext, score_file);
    put(fs, day_ext, day_file);
    return fs;
}

// Returns 0 when the action throws nothing. Only an IoError is caught, so any other exception
// leaves the helper and fails the test. The path is written only when there was an error.
int error_code(const std::function<void()>& action, std::string* path = nullptr) {
    try {
        action();
    } catch (const platform::IoError& e) {
        if (path) *path = e.path();
        return e.code();
    }
    return 0;
}

TEST(DataFiles, LoadsEveryValue) {
    MemoryFileSystem fs = written_set();
    ScoreDatabase db = fresh();
    load_all(fs, db);

    EXPECT_EQ(db.player_capacity, 4);
    EXPECT_EQ(db.games_per_player, 3);
    EXPECT_EQ(db.highest_player, 3);
    EXPECT_EQ(db.default_rating, 70.3f);
    EXPECT_EQ(db.default_slope, 113.0f);
    EXPECT_EQ(db.handicap_fraction, 0.85f);
    // The heading is taken as a whole line: its spaces, quotes and comma are part of the text,
    // unlike the spaces around numbers.
    EXPECT_EQ(db.page_heading, "  Club \"Pine\", Spring ");
    EXPECT_EQ(db.name(1), "  Ann, the \"Ace\"");
    // An empty line is an empty name and keeps its slot, so Bob stays player 3.
    EXPECT_EQ(db.name(2), "");
    EXPECT_EQ(db.name(3), "Bob");
    EXPECT_EQ(db.season_gross.value, 72);
    EXPECT_EQ(db.season_gross.holder, 1);
    EXPECT_EQ(db.season_net.value, -3);
    EXPECT_EQ(db.season_net.holder, 3);
    EXPECT_EQ(db.today_gross.value, 72);
    EXPECT_EQ(db.today_net.value, 31999);
    EXPECT_EQ(db.today_net.holder, 3);

    EXPECT_EQ(db.stored_game_count(1), 2);
    EXPECT_EQ(db.game(1, 2).gross, 80);
    EXPECT_EQ(db.game(1, 2).date, "07/05/96");
    EXPECT_EQ(db.game(1, 2).slope, 0.0f);
    EXPECT_EQ(db.game(1, 2).rating, -1.5f);
    EXPECT_EQ(db.stored_game_count(2), 0);
    EXPECT_EQ(db.stored_game_count(3), 3);
    EXPECT_EQ(db.game(3, 1).slope, 125.5f);
    EXPECT_EQ(db.game(3, 1).rating, 68.25f);
    EXPECT_EQ(db.game(3, 2).slope, -2.0f);
    EXPECT_EQ(db.game(3, 2).rating, 0.0f);  // 0 stays 0
    EXPECT_EQ(db.game(3, 3).slope, 1e7f);
    EXPECT_EQ(db.game(3, 3).rating, 1e-7f);
}

TEST(DataFiles, SavingAfterLoadingReproducesTheFilesByteForByte) {
    MemoryFileSystem fs = written_set();
    ScoreDatabase db = fresh();
    load_all(fs, db);
    // Saved to a second disk, so that the comparison cannot pass on the files that were loaded.
    MemoryFileSystem out = disk();
    save_all(out, db);
    EXPECT_EQ(file(out, name_ext), name_file);
    EXPECT_EQ(file(out, score_ext), score_file);
    EXPECT_EQ(file(out, day_ext), day_file);
}

TEST(DataFiles, ValuesSetInMemoryComeBackUnchanged) {
    ScoreDatabase db = fresh();
    db.create_tables(5, 4);
    db.default_rating = 71.6f;
    db.default_slope = 121.0f;
    db.handicap_fraction = 0.85f;
    db.reserved = 2.5f;
    // A space, a comma and a quote are the characters that affect how a date is read. In headings
    // and names they must survive as they are.
    db.page_heading = " ,\"";
    db.name(2) = "   O'Neil, \"Jr\"";
    db.name(5) = ",";
    db.highest_player = 5;
    // The third value is 85 after rounding to a float. The fourth has more digits than the file
    // keeps.
    const float ratings[] = {70.3f, 69.9f, 0.85f * 100, 1234567.8f};
    for (int number = 1; number <= 4; ++number) {
        GameRecord& g = db.game(5, number);
        g.gross = static_cast<std::int16_t>(70 + number);
        g.date = "12/2" + std::to_string(number) + "/96";
        g.rating = ratings[number - 1];
        // Gives slopes such as 100.3333, which no short decimal text matches exactly.
        g.slope = 100.0f + static_cast<float>(number) / 3.0f;
    }
    db.season_gross = {71, 5};
    MemoryFileSystem fs = disk();
    save_all(fs, db);

    ScoreDatabase back = fresh();
    load_all(fs, back);
    EXPECT_EQ(back.page_heading, db.page_heading);
    EXPECT_EQ(back.name(2), db.name(2));
    EXPECT_EQ(back.name(5), db.name(5));
    EXPECT_EQ(back.reserved, 2.5f);
    EXPECT_EQ(back.game(5, 3).rating, 85.0f);
    EXPECT_EQ(back.game(5, 4).rating, 1234568.0f);  // 7 digits kept
    // The text keeps seven digits, so 100 and a third comes back as 100.3333. That is off by less
    // than 0.0001 but not equal, hence the tolerance.
    EXPECT_NEAR(back.game(5, 1).slope, db.game(5, 1).slope, 1e-4);
    EXPECT_EQ(back.game(5, 4).date, "12/24/96");
    EXPECT_EQ(back.season_gross.holder, 5);

    // A second round trip is exact: the texts are the fixed point.
    MemoryFileSystem again = disk();
    // The values in back were read from the written texts, so writing them again must give the
    // same bytes. Were this not so, files would drift a little with every load and save.
    save_all(again, back);
    for (const std::string_view ext : {name_ext, score_ext, day_ext}) EXPECT_EQ(file(again, ext), file(fs, ext));
}

TEST(DataFiles, AnEmptySetHasEightNameLinesAndFourScoreLines) {
    ScoreDatabase db = fresh("12/21/96");
    db.create_tables(10, 20);
    MemoryFileSystem fs = disk();
    save_all(fs, db);
    // In order: capacity, games per player, the reserved value, highest player, default rating,
    // default slope, heading and handicap fraction. The empty heading is a bare line end, while
    // the numbers carry their spaces.
    EXPECT_EQ(file(fs, name_ext), " 10 \r\n 20 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n\r\n 0 \r\n");
    // Two absent season scores with holder 0. No count of games follows, because the highest
    // player is 0.
    EXPECT_EQ(file(fs, score_ext), "32000\r\n0\r\n32000\r\n0\r\n");
    EXPECT_EQ(file(fs, day_ext), "12/21/96\r\n 32000 \r\n 0 \r\n 32000 \r\n 0 \r\n");
}

TEST(DataFiles, AZeroGrossEndsTheSavedList) {
    ScoreDatabase db = fresh();
    db.create_tables(1, 3);
    db.name(1) = "Ann";
    db.highest_player = 1;
    // The values are gross, date, rating, slope. The file has the slope before the rating, so "
    // 113 " comes ahead of "70" in the expected text.
    db.game(1, 1) = {80, "a", 70.0f, 113.0f};
    db.game(1, 3) = {82, "c", 70.0f, 113.0f};  // after the empty game 2
    // Game 2 was not filled in, so its gross is 0 and the list ends there: the count is 1 and game
    // 3 is not written.
    EXPECT_EQ(score_file_text(db), "32000\r\n0\r\n32000\r\n0\r\n1\r\n80\r\na\r\n 113 \r\n70\r\n");
}

// Every game's four lines as each value's own text gives them, over many more
// distinct ratings and slopes than a set holds as a rule, values of every form,
// and dates of any length and those that are written quoted.
TEST(DataFiles, TheScoreFileHoldsEachGameAsItsValuesTexts) {
    // The last three dates need quotes: one begins with a space, one begins with a quote and one
    // contains commas. The others stay bare, the empty one and the one of 300 characters included.
    const std::vector<std::string> dates = {"12/01/96", "", "1/5/96", "13 characters", "14 characters!",
                                            std::string(300, 'x'), " 12/01/96", "\"12/01/96", "12,01,96"};
    const std::vector<float> odd = {0.0f, -0.0f, 1e-20f, 3e38f, -72.25f, 0.5f, 1234567.0f, 12345678.0f};
    ScoreDatabase db = fresh();
    db.create_tables(40, 30);
    db.highest_player = 40;
    // The season scores are left unset, so the file opens with two absent scores and their
    // holders.
    std::string expected = "32000\r\n0\r\n32000\r\n0\r\n";
    for (int slot = 1; slot <= db.highest_player; ++slot) {
        db.name(slot) = "P" + std::to_string(slot);
        // Slots 1 to 30 get as many games as their number, slot 31 gets none and slots 32 to 40
        // get 1 to 9, so both a full and an empty list occur.
        const int count = slot % 31;
        expected += trimmed_number_text(count) + "\r\n";
        for (int number = 1; number <= count; ++number) {
            // A different number for every game, since number stays below 31. Slot 1, game 1 gives
            // 32: gross 32, the date of 300 characters, slope 104 and rating 63.2.
            const int k = slot * 31 + number;
            GameRecord& game = db.game(slot, number);
            // Negative for every third game, but not 0, because k is at least 32. A gross of 0
            // would cut the list short and make the expected count wrong.
            game.gross = static_cast<std::int16_t>(k % 3 == 0 ? -k : k);
            game.date = dates[static_cast<std::size_t>(k) % dates.size()];
            game.slope = k % 7 == 0 ? odd[static_cast<std::size_t>(k) % odd.size()] : 100.0f + static_cast<float>(k) / 8;
            game.rating = k % 5 == 0 ? odd[static_cast<std::size_t>(k / 5) % odd.size()] : 60.0f + static_cast<float>(k) / 10;
            // States the quoting rule independently of the code under test: a leading space or
            // quote, or a comma anywhere.
            const bool quoted = game.date.view().starts_with(' ') || game.date.view().starts_with('"') ||
                                game.date.view().find(',') != std::string_view::npos;
            expected += trimmed_number_text(game.gross) + "\r\n";
            expected += quoted ? "\"" + game.date + "\"\r\n" : game.date + "\r\n";
            // The slope uses the number form with spaces around it, the rating the trimmed one.
            // Mixing them up would still load, but the bytes would differ.
            expected += file_number_text(game.slope) + "\r\n";
            expected += trimmed_number_text(game.rating) + "\r\n";
        }
    }
    EXPECT_EQ(score_file_text(db), expected);
}

TEST(DataFiles, ARatingOfExactlyOneBecomesTheDefault) {
    MemoryFileSystem fs = written_set();
    std::string scores = file(fs, score_ext);
    // The search text includes the gross of the next game, which fixes the spot to the rating of
    // player 1's first game. Only the four characters of the rating are replaced.
    scores.replace(scores.find("70.3\r\n80"), 4, "1");
    // Written as "1.0" here, to show that the value counts and not its spelling.
    scores.replace(scores.find("68.25"), 5, "1.0");
    put(fs, score_ext, scores);
    ScoreDatabase db = fresh();
    load_all(fs, db);
    // 70.3 is the default rating from the name file, which is therefore needed before the scores
    // are read.
    EXPECT_EQ(db.game(1, 1).rating, 70.3f);
    EXPECT_EQ(db.game(3, 1).rating, 70.3f);
    EXPECT_EQ(db.game(1, 2).rating, -1.5f);
}

TEST(DataFiles, ADayFileOfAnotherDateIsIgnored) {
    MemoryFileSystem fs = written_set();
    // One day after the date in the day file.
    ScoreDatabase db = fresh("07/05/96");
    load_all(fs, db);
    EXPECT_EQ(db.today_gross.value, no_score);
    EXPECT_EQ(db.today_net.value, no_score);
    save_score_and_day_files(fs, db);
    // Saving replaces the old day's file with an empty one for the new date, so yesterday's best
    // scores are gone from the disk.
    EXPECT_EQ(file(fs, day_ext), "07/05/96\r\n 32000 \r\n 0 \r\n 32000 \r\n 0 \r\n");
}

TEST(DataFiles, ReadingRulesOfHandWrittenFiles) {
    MemoryFileSystem fs = disk();
    // Spaces and tabs around numbers are dropped, whatever their number.
    put(fs, name_ext, "  2 \t \r\n 2 \r\n 0 \r\n 1 \r\n 70 \r\n 113 \r\nHead\r\n .9 \r\nAnn\r\n");
    // Covers whole numbers written with fractions, a quoted date after leading spaces, and a bare
    // date with commas. The Ctrl-Z ends the text, so the bytes behind it are not read as data.
    put(fs, score_ext, "72.5\r\n0.5\r\n73.5\r\n1.5\r\n2\r\n 85.5 \r\n   \"1/5/96, x\"\r\n 113\t\r\n70\r\n"
        "80\r\n1,5,96\r\n 120 \r\n71\r\n" "\x1a" "garbage");
    // A Ctrl-Z directly after the last value is allowed, as nothing more is to be read.
    put(fs, day_ext, "  \"07/04/96\"\r\n 70 \r\n 1 \r\n 68 \r\n 1 \r\n\x1a");
    ScoreDatabase db = fresh();
    load_all(fs, db);
    EXPECT_EQ(db.player_capacity, 2);
    EXPECT_EQ(db.season_gross.value, 72);  // halves to even
    // 0.5 goes to 0 and 1.5 to 2, just as 72.5 goes to 72 and 73.5 to 74: a half goes to the even
    // neighbour.
    EXPECT_EQ(db.season_gross.holder, 0);
    EXPECT_EQ(db.season_net.value, 74);
    EXPECT_EQ(db.season_net.holder, 2);
    EXPECT_EQ(db.game(1, 1).gross, 86);
    // Inside quotes the comma and the space belong to the date, and the quotes themselves are
    // removed.
    EXPECT_EQ(db.game(1, 1).date, "1/5/96, x");
    EXPECT_EQ(db.game(1, 1).slope, 113.0f);
    EXPECT_EQ(db.game(1, 2).date, "1");  // a comma cuts the date, not the values after it
    EXPECT_EQ(db.game(1, 2).slope, 120.0f);
    EXPECT_EQ(db.game(1, 2).rating, 71.0f);
    EXPECT_EQ(db.today_net.value, 68);
}

// Dates that only a quoted text can carry (read from one) are saved quoted, so that
// the next load reads the same dates and everything after them in its place.
TEST(DataFiles, DatesABareLineCannotCarryAreSavedQuoted) {
    MemoryFileSystem fs = disk();
    put(fs, name_ext, " 4 \r\n 3 \r\n 0 \r\n 1 \r\n 70 \r\n 113 \r\nHead\r\n .9 \r\nAnn\r\n");
    // The first date has a comma and the second a leading space. Written bare, one would be cut at
    // the comma and the other would lose its space. The third is plain and serves as the contrast.
    put(fs, score_ext, "72\r\n1\r\n72\r\n1\r\n3\r\n"
        "72\r\n\"01,06/96\"\r\n 113 \r\n70\r\n"
        "73\r\n\" 01/07/96\"\r\n 114 \r\n71\r\n"
        "74\r\n01/08/96\r\n 115 \r\n72\r\n");
    put(fs, day_ext, day_file);
    ScoreDatabase db = fresh();
    load_all(fs, db);
    // Asserted first: if the dates were already cut while loading, the saved file would prove
    // nothing about quoting.
    ASSERT_EQ(db.game(1, 1).date, "01,06/96");
    ASSERT_EQ(db.game(1, 2).date, " 01/07/96");

    MemoryFileSystem saved = disk();
    save_all(saved, db);
    EXPECT_NE(file(saved, score_ext).find("\"01,06/96\"\r\n 113 \r\n"), std::string::npos);
    EXPECT_NE(file(saved, score_ext).find("\r\n01/08/96\r\n"), std::string::npos);  // plain dates stay bare
    ScoreDatabase again = fresh();
    load_all(saved, again);
    // Slope and rating are compared as well, because a badly written date could shift the lines
    // after it.
    for (int number = 1; number <= 3; ++number) {
        EXPECT_EQ(again.game(1, number).date, db.game(1, number).date) << number;
        EXPECT_EQ(again.game(1, number).slope, db.game(1, number).slope) << number;
        EXPECT_EQ(again.game(1, number).rating, db.game(1, number).rating) << number;
    }
}

TEST(DataFiles, AScoreFileThatFailsPartWayLeavesNothingOfItAndLoadsAgainAfter) {
    MemoryFileSystem fs = written_set();
    ScoreDatabase db = fresh();
    load_name_file(fs, db);
    const std::string_view score(score_file);
    // The fault comes in player 3's second game, when the games of player 1 and one of player 3
    // lie before it. None of these may stay behind in the tables.
    fs.fail_reading_after(score.find("01/06/96"), platform::code::device_io);  // within player 3's games
    EXPECT_EQ(error_code([&] { load_score_file(fs, db); }), platform::code::device_io);
    for (int slot = 1; slot <= db.player_capacity; ++slot) EXPECT_EQ(db.stored_game_count(slot), 0) << slot;
    EXPECT_EQ(db.season_gross.value, no_score);
    EXPECT_EQ(db.season_net.value, no_score);

    // Every value has been delivered by now, yet the load still counts as failed: the file must be
    // read to its end before its scores are accepted.
    fs.fail_reading_after(score.size(), platform::code::device_io);  // at the end, past every value: still nothing
    EXPECT_EQ(error_code([&] { load_score_file(fs, db); }), platform::code::device_io);
    EXPECT_EQ(db.stored_game_count(1), 0);

    // A code of 0 switches the fault off. The same database is used again, so this also shows that
    // the failed loads left it fit for another try.
    fs.fail_reading_after(0, 0);  // the disk is fixed: the same load again
    load_score_file(fs, db);
    ScoreDatabase whole = fresh();
    load_all(fs, whole);
    for (int slot = 1; slot <= db.player_capacity; ++slot) {
        // Asserted, since the inner loop uses this count to index the games of both databases.
        ASSERT_EQ(db.stored_game_count(slot), whole.stored_game_count(slot)) << slot;
        for (int number = 1; number <= db.stored_game_count(slot); ++number) {
            EXPECT_EQ(db.game(slot, number).date, whole.game(slot, number).date);
        }
    }
}

TEST(DataFiles, AFileThatEndsEarlyIsInputPastEnd) {
    const struct {
        std::string_view ext;
        std::size_t keep;  // bytes kept of the file
    } cases[] = {
        {name_ext, 0}, {name_ext, 30}, {name_ext, std::string_view(name_file).size() - 6},
        {score_ext, 0}, {score_ext, 40}, {score_ext, std::string_view(score_file).size() - 10},
        {day_ext, 0}, {day_ext, 12},
    };
    for (const auto& c : cases) {
        MemoryFileSystem fs = written_set();
        // Only one file is shortened and the other two stay whole, so the reported path must name
        // that one.
        put(fs, c.ext, file(fs, c.ext).substr(0, c.keep));
        ScoreDatabase db = fresh();
        std::string path;
        EXPECT_EQ(error_code([&] { load_all(fs, db); }, &path), platform::code::input_past_end)
            << c.ext << " " << c.keep;
        EXPECT_EQ(path, path_of(c.ext));
    }
}

TEST(DataFiles, CtrlZBeforeTheLastValueIsInputPastEnd) {
    MemoryFileSystem fs = written_set();
    // The last two values are there in the bytes, but they stand behind the Ctrl-Z and count as
    // absent.
    put(fs, day_ext, "07/04/96\r\n 72 \r\n 1 \r\n\x1a 31999 \r\n 3 \r\n");
    ScoreDatabase db = fresh();
    EXPECT_EQ(error_code([&] { load_all(fs, db); }), platform::code::input_past_end);
}

TEST(DataFiles, ValuesTheTablesCannotHoldAreADamagedFile) {
    // Each row puts one value just outside its range: a count of 4 where 3 games fit, a highest
    // player of 5 with 4 slots, a gross of 32768, which is one more than 16 bits hold with a sign.
    // The texts to search for include neighbouring lines where the number alone would also match
    // elsewhere.
    const struct {
        std::string_view ext;
        const char* from;
        const char* to;
    } cases[] = {
        {score_ext, "0\r\n3\r\n90", "0\r\n4\r\n90"},  // more games than games per player
        {score_ext, "0\r\n3\r\n90", "0\r\n-1\r\n90"},
        {name_ext, " 4 \r\n 3 \r\n 0 \r\n 3 ", " 4 \r\n 3 \r\n 0 \r\n 5 "},  // highest > capacity
        {name_ext, " 4 \r\n 3 \r\n 0 \r\n 3 ", " 4 \r\n 3 \r\n 0 \r\n-1 "},
        {name_ext, " 4 \r\n 3 ", " 40000 \r\n 3 "},  // beyond 16 bits
        {name_ext, " 4 \r\n 3 ", " 0 \r\n 3 "},      // no slot at all
        {name_ext, " 4 \r\n 3 ", " 4 \r\n-3 "},
        {name_ext, " 70.3 ", " 1E+39 "},            // beyond a float
        {name_ext, " 70.3 ", "-3.402824E+38 "},
        {score_ext, "72\r\n1\r\n", "72\r\n5\r\n"},   // holder beyond capacity
        {score_ext, "72\r\n1\r\n", "72\r\n-1\r\n"},
        {score_ext, "89\r\n", "32768\r\n"},
        {day_ext, " 1 \r\n", " 99 \r\n"},
    };
    for (const auto& c : cases) {
        MemoryFileSystem fs = written_set();
        std::string bytes = file(fs, c.ext);
        // Replaces the first match only, and the new text may differ in length from the old one.
        bytes.replace(bytes.find(c.from), std::string_view(c.from).size(), c.to);
        put(fs, c.ext, bytes);
        ScoreDatabase db = fresh();
        std::string path;
        EXPECT_EQ(error_code([&] { load_all(fs, db); }, &path), platform::code::damaged_file) << c.to;
        EXPECT_EQ(path, path_of(c.ext));
    }
}

TEST(DataFiles, ATooLargeSetIsOutOfMemory) {
    MemoryFileSystem fs = written_set();
    // 600 players with 30 games each are 18000 games, though each number alone is in range. The
    // file stops after these two lines, yet the expected error is not input past end: the size is
    // judged before the rest is read.
    put(fs, name_ext, " 600 \r\n 30 \r\n");
    ScoreDatabase db = fresh();
    EXPECT_EQ(error_code([&] { load_name_file(fs, db); }), platform::code::out_of_memory);
}

TEST(DataFiles, AMissingFileIsReportedByTheFileSystem) {
    MemoryFileSystem fs = written_set();
    fs.remove_file(path_of(score_ext));
    ScoreDatabase db = fresh();
    // Loaded separately, so that the error can only come from the score file.
    load_name_file(fs, db);
    EXPECT_EQ(error_code([&] { load_score_file(fs, db); }), platform::code::file_not_found);
    EXPECT_EQ(db.season_gross.value, no_score);
    // The failure of the score file leaves what the name file brought in place.
    EXPECT_EQ(db.name(3), "Bob");
}

}  // namespace
}  // namespace teeward::database
