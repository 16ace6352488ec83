// Every text the questions accept comes back from the data files as it was typed:
// the names and the page heading as whole lines, the game dates as item texts, with
// any byte from 128 to 255 among them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/data_files.hpp"
#include "database/date_text.hpp"
#include "dialogs/storable_text.hpp"
#include "platform/io_error.hpp"
#include "support/memory_file_system.hpp"

namespace {

using namespace teeward;

// Every byte a text answer may hold: all but the control characters.
std::string storable_bytes() {
    std::string bytes;
    for (int b = 32; b < 256; ++b) {
        if (b != 127) bytes.push_back(static_cast<char>(b));
    }
    return bytes;
}

// Texts near the reader's rules, accepted or not: only the accepted ones are stored.
std::vector<std::string> candidates() {
    const std::string all = storable_bytes();
    std::vector<std::string> texts = {
        "Ann",
        "  Club \"Pine\", Spring ",
        "Caf\xE9 M\xFCller \xA9\xFF\x80\x9F",
        "12/21/96",
        "01/05/1996",
        "12/21/96 \"late\"",
        "\"12/21/96",
        "12/21,96",
        " 12/21/96",
        "12/21/96\r",
        "12/\x1A" "21/96",
        "Ann\rBob",
        "Ann\tBob",
        "Ann\nBob",
        "\x7F",
        all,
        all.substr(1),  // without the leading blank
    };
    std::string without_commas;
    for (char c : all.substr(3)) {  // from "#": no blank and no quote in front
        if (c != ',') without_commas.push_back(c);
    }
    texts.push_back(without_commas);
    return texts;
}

bool storable(const std::string& text) { return !dialogs::first_control_character(text); }

database::ScoreDatabase with_text(const std::string& name, const std::string& heading,
                                  const std::string& date) {
    database::ScoreDatabase db;
    db.base_path = "\\TEEWRD\\GOLF";
    db.today_date = "12/21/96";
    db.create_tables(2, 1);
    db.highest_player = 1;
    db.default_rating = 70.5f;
    db.default_slope = 113;
    db.handicap_fraction = 1;
    db.page_heading = heading;
    db.name(1) = name;
    auto& game = db.game(1, 1);
    game.gross = 85;
    game.date = date;
    game.rating = 70.5f;
    game.slope = 113;
    return db;
}

database::ScoreDatabase saved_and_loaded(const database::ScoreDatabase& db) {
    teeward::testing::MemoryFileSystem fs;
    fs.make_directory("\\TEEWRD");
    fs.write_file(db.base_path + std::string(database::name_ext), database::name_file_text(db));
    fs.write_file(db.base_path + std::string(database::score_ext), database::score_file_text(db));
    fs.write_file(db.base_path + std::string(database::day_ext), database::day_file_text(db));
    database::ScoreDatabase back;
    back.base_path = db.base_path;
    back.today_date = db.today_date;
    database::load_name_file(fs, back);
    database::load_score_file(fs, back);
    database::load_day_file(fs, back);
    return back;
}

TEST(StoredTextRoundTrip, EveryAcceptedNameAndHeadingComesBackEqual) {
    int stored = 0;
    for (const auto& text : candidates()) {
        if (!storable(text) || text.empty()) continue;
        const auto back = saved_and_loaded(with_text(text, text, "12/21/96"));
        EXPECT_EQ(back.name(1), text);
        EXPECT_EQ(back.page_heading, text);
        ++stored;
    }
    EXPECT_GE(stored, 8);
}

TEST(StoredTextRoundTrip, EveryAcceptedDateComesBackEqual) {
    int stored = 0;
    for (const auto& text : candidates()) {
        if (!storable(text) || !database::date_refusal(text).empty() ||
            !database::correction_date_accepted(text)) {
            continue;
        }
        const std::string date = database::normalise_date(text);
        const auto back = saved_and_loaded(with_text("Ann", "Club", date));
        EXPECT_EQ(back.game(1, 1).date, date);
        EXPECT_EQ(back.game(1, 1).gross, 85);  // and nothing after it moved
        EXPECT_EQ(back.game(1, 1).slope, 113.0f);
        ++stored;
    }
    EXPECT_GE(stored, 5);
}

// The refused dates are those the files would not give back (or not load at all),
// and those only a quoted line carries back (a comma, a leading blank), which a
// date never needs; a date read from such a line is still saved so.
TEST(StoredTextRoundTrip, TheRefusedDatesWouldNotComeBack) {
    for (const std::string date : {"12/21,96", " 12/21/96"}) {
        EXPECT_FALSE(database::date_refusal(date).empty()) << date;
        EXPECT_EQ(saved_and_loaded(with_text("Ann", "Club", date)).game(1, 1).date, date);
    }
    for (const std::string date : {"\"12/21/96", "12/\x1A" "21/96", "12/21\r/96"}) {
        EXPECT_TRUE(!storable(date) || !database::date_refusal(date).empty()) << date;
        bool same = false;
        try {
            same = saved_and_loaded(with_text("Ann", "Club", date)).game(1, 1).date == date;
        } catch (const platform::IoError&) {
            // the set no longer loads
        }
        EXPECT_FALSE(same) << date;
    }
}

}  // namespace
