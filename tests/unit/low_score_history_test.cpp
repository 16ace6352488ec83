/*
 * Checks how the day's lowest gross and net scores reach the history file, using a file system
 * held in memory. The fixture supplies today's date, two names and two records; a test may put an
 * earlier history in place, then runs the update and looks at the resulting bytes. A day's record
 * is a frame of three lines, and the update either replaces today's frame or adds one, leaving the
 * rest of the text in its order.
 */
#include <gtest/gtest.h>

#include "database/data_files.hpp"
#include "support/faulty_file_system.hpp"
#include "support/memory_file_system.hpp"

namespace teeward::database {
namespace {

const std::string lsd = "\\TEEWRD\\GOLF.LSD";
const std::string tem = "\\TEEWRD\\GOLF.TEM";

class LowScoreHistory : public ::testing::Test {
protected:
    LowScoreHistory() {
        fs.make_directory("\\TEEWRD");
        db.base_path = "\\TEEWRD\\GOLF";
        db.today_date = "12/21/96";
        db.create_tables(3, 2);
        db.name(1) = "Ann";
        db.name(2) = "Smith, \"Big\" Jim";
        db.highest_player = 2;
        db.today_gross = {72, 1};
        // The negative net value shows the minus taking the place of the sign blank: "= 72" but
        // "=-1".
        db.today_net = {-1, 2};
    }
    void update() {
        update_history(fs, db);
        // The temporary file must be gone after each update, including one that writes nothing.
        EXPECT_FALSE(fs.exists(tem));
    }
    std::string history() { return fs.read_file(lsd); }

    ScoreDatabase db;
    testing::MemoryFileSystem fs;
};

// These are plain pointers, so joining two of them needs a std::string on one side of the plus
// sign.
const char* const record_1220 =
    "12/20/96:\r\nLowest gross score= 80 earned by Bob\r\nLowest net score= 70 earned by Bob\r\n";
const char* const record_1221 =
    "12/21/96:\r\nLowest gross score= 72 earned by Ann\r\n"
    "Lowest net score=-1 earned by Smith, \"Big\" Jim\r\n";
const char* const old_1221 =
    "12/21/96:\r\nLowest gross score= 75 earned by Ann\r\nLowest net score= 70 earned by Ann\r\n";
const char* const record_1222 =
    "12/22/96:\r\nLowest gross score= 60 earned by Cy\r\nLowest net score= 50 earned by Cy\r\n";

TEST_F(LowScoreHistory, NothingWithoutAScoreToday) {
    // The net record still holds -1, so an empty gross record alone is enough to stop the update.
    db.today_gross.value = no_score;
    update();
    EXPECT_FALSE(fs.exists(lsd));  // not even created
}

TEST_F(LowScoreHistory, TheFirstUpdateCreatesItWithTodaysRecord) {
    update();
    EXPECT_EQ(history(), record_1221);  // names with commas and quotes unchanged
}

TEST_F(LowScoreHistory, ASecondUpdateTheSameDayReplacesTheRecord) {
    update();
    db.today_gross = {70, 2};
    update();
    EXPECT_EQ(history(),
              "12/21/96:\r\nLowest gross score= 70 earned by Smith, \"Big\" Jim\r\n"
              "Lowest net score=-1 earned by Smith, \"Big\" Jim\r\n");
}

TEST_F(LowScoreHistory, AnotherDayIsAppendedAfterTheOlderRecords) {
    fs.write_file(lsd, record_1220);
    update();
    EXPECT_EQ(history(), std::string(record_1220) + record_1221);
}

TEST_F(LowScoreHistory, TodaysRecordIsReplacedInPlaceAndLaterRecordsKept) {
    // Today's frame sits between two others, so a version that removed it and appended the new one
    // would put 12/22 before 12/21.
    fs.write_file(lsd, std::string(record_1220) + old_1221 + record_1222);
    update();
    EXPECT_EQ(history(), std::string(record_1220) + record_1221 + record_1222);
}

TEST_F(LowScoreHistory, AnOddTailIsCopiedUnchangedAndStaysLast) {
    const std::string tail = "scribbled note\r\nmore\r\n";
    fs.write_file(lsd, record_1220 + tail);
    update();
    // Today's record goes ahead of the tail. Behind it, the second update would have to look for
    // the frame past lines that belong to no record.
    EXPECT_EQ(history(), record_1220 + std::string(record_1221) + tail);
    update();  // the records keep their frame: still one record of today
    EXPECT_EQ(history(), record_1220 + std::string(record_1221) + tail);
}

TEST_F(LowScoreHistory, AFileBelowNineBytesIsReplaced) {
    // Seven bytes cannot hold even a date and its colon, which take nine.
    fs.write_file(lsd, "12/21/9");
    update();
    EXPECT_EQ(history(), record_1221);
}

TEST_F(LowScoreHistory, HandEditedLineEndsAndCtrlZ) {
    // Line feeds alone, a last line without its end, a Ctrl-Z an editor added.
    fs.write_file(lsd, "12/20/96:\nLowest gross score= 80 earned by Bob\nLowest net score= 70 earned by Bob"
        "\x1a");
    update();
    EXPECT_EQ(history(), std::string(record_1220) + record_1221);
}

TEST_F(LowScoreHistory, AHolderOfAFreedSlotHasNoName) {
    // Slot 3 is inside the tables but was given no name, so the line ends right after "by ".
    db.today_net.holder = 3;  // deleted since
    update();
    EXPECT_NE(history().find("Lowest net score=-1 earned by \r\n"), std::string::npos);
}

TEST_F(LowScoreHistory, AFailedWriteLeavesTheOldHistory) {
    fs.write_file(lsd, record_1220);
    testing::FaultyFileSystem faulty(fs);
    // The failure strikes the temporary file, so the old history is still whole when the exception
    // leaves.
    faulty.fail_path(".TEM", platform::code::disk_full, testing::Operation::write, 1);
    EXPECT_THROW(update_history(faulty, db), platform::IoError);
    EXPECT_EQ(history(), record_1220);
    EXPECT_FALSE(fs.exists(tem));
    update_history(faulty, db);  // the repeated operation then succeeds
    EXPECT_FALSE(fs.exists(tem));
    EXPECT_EQ(history(), std::string(record_1220) + record_1221);
}

}  // namespace
}  // namespace teeward::database
