// The course list's file: written and read back byte for byte, damaged files
// refused whole, the load and the set's save.
#include "database/course_list_file.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/io_error.hpp"
#include "support/faulty_file_system.hpp"
#include "support/memory_file_system.hpp"

namespace teeward::database {
namespace {

constexpr const char* base = "\\TEEWRD\\GOLF";
constexpr const char* path = "\\TEEWRD\\GOLF.CRS";

// A list with every kind of value: a Latin-1 name (e9 is é), an empty tee, a
// rating of two places.
const std::string list_file =
    "90\r\n3\r\n"
    "Pine Hills\r\nWhite\r\n71.2\r\n125\r\n72\r\n"
    "Pine Hills\r\nRed\r\n69.8\r\n118\r\n71\r\n"
    "Clos du Lac \xe9t\xe9\r\n\r\n35.25\r\n119.5\r\n36\r\n"
    "2\r\n12/21/1996\r\n-1\r\n02/29/2024\r\n3\r\n";

ScoreDatabase small_set() {
    ScoreDatabase db;
    db.base_path = base;
    db.create_tables(2, 3);
    db.highest_player = 1;
    db.name(1) = "Ann";
    db.default_slope = 113.0f;
    db.handicap_fraction = 1.0f;
    db.today_date = "07/04/96";
    return db;
}

int damage_code(std::string_view text) {
    try {
        read_course_list(text, path);
    } catch (const platform::IoError& error) {
        EXPECT_EQ(error.path(), path);
        return error.code();
    }
    return 0;
}

TEST(CourseListFile, ReadsAndWritesBackByteForByte) {
    const CourseList list = read_course_list(list_file, path);
    EXPECT_TRUE(list.held);
    EXPECT_EQ(list.allowance, 90);
    ASSERT_EQ(list.courses.size(), 3u);
    EXPECT_EQ(list.courses[2].name, "Clos du Lac \xe9t\xe9");
    EXPECT_EQ(list.courses[2].tee, "");
    EXPECT_EQ(list.courses[2].rating.units, 352500);
    EXPECT_EQ(list.courses[2].slope.units, 1195000);
    EXPECT_EQ(list.courses[1].par, 71);
    ASSERT_EQ(list.conditions.size(), 2u);
    EXPECT_EQ(list.conditions[0].date.ordinal(), 19961221);
    EXPECT_EQ(list.conditions[0].pcc, -1);
    EXPECT_EQ(list.pcc_on(CalendarDate{2024, 2, 29}), 3);
    EXPECT_EQ(list.pcc_on(CalendarDate{2024, 3, 1}), 0);
    EXPECT_EQ(course_list_file_text(list), list_file);

    CourseList empty;
    empty.held = true;
    EXPECT_EQ(course_list_file_text(empty), "95\r\n0\r\n0\r\n");
    EXPECT_EQ(course_list_file_text(read_course_list("95\r\n0\r\n0\r\n", path)), "95\r\n0\r\n0\r\n");
    // A value written in another form that means the same is read as it.
    EXPECT_EQ(course_list_file_text(read_course_list("95\r\n1\r\nA\r\nB\r\n70.50\r\n113.0\r\n72\r\n0\r\n", path)),
              "95\r\n1\r\nA\r\nB\r\n70.5\r\n113\r\n72\r\n0\r\n");
}

TEST(CourseListFile, ADamagedFileIsRefusedWhole) {
    const std::string course = "A\r\nB\r\n70.5\r\n113\r\n72\r\n";
    const std::vector<std::string> damaged = {
        "",                                                   // nothing
        "95\r\n0\r\n0",                                       // the last line end missing
        "95\n0\n0\n",                                         // line feeds alone
        "95\r\n0\r\n0\r\n\r\n",                               // a line after the end
        "95\r\n0\r\n",                                        // ends early
        "0\r\n0\r\n0\r\n", "101\r\n0\r\n0\r\n", "-5\r\n0\r\n0\r\n", "95.5\r\n0\r\n0\r\n", "x\r\n0\r\n0\r\n",
        "95\r\n2\r\n" + course + "0\r\n",                     // fewer courses than counted
        "95\r\n10000\r\n0\r\n",                               // more than a list may hold
        "95\r\n1\r\n\r\nB\r\n70.5\r\n113\r\n72\r\n0\r\n",     // no name
        "95\r\n1\r\nA\tB\r\nB\r\n70.5\r\n113\r\n72\r\n0\r\n", // a control character
        "95\r\n1\r\nA\x7f\r\nB\r\n70.5\r\n113\r\n72\r\n0\r\n",
        "95\r\n1\r\n" + std::string(81, 'A') + "\r\nB\r\n70.5\r\n113\r\n72\r\n0\r\n",  // too long
        "95\r\n1\r\nA\r\nB\r\n0\r\n113\r\n72\r\n0\r\n",       // a rating of 0
        "95\r\n1\r\nA\r\nB\r\n-70\r\n113\r\n72\r\n0\r\n",
        "95\r\n1\r\nA\r\nB\r\n1000\r\n113\r\n72\r\n0\r\n",
        "95\r\n1\r\nA\r\nB\r\n70.12345\r\n113\r\n72\r\n0\r\n",
        "95\r\n1\r\nA\r\nB\r\n70.5\r\n\r\n72\r\n0\r\n",       // no slope
        "95\r\n1\r\nA\r\nB\r\n70.5\r\n113\r\n0\r\n0\r\n",     // a par of 0
        "95\r\n1\r\nA\r\nB\r\n70.5\r\n113\r\n72.5\r\n0\r\n",
        "95\r\n0\r\n1\r\n12/21/1996\r\n4\r\n",                // a PCC beyond 3
        "95\r\n0\r\n1\r\n12/21/1996\r\n-2\r\n",
        "95\r\n0\r\n1\r\n12/21/96\r\n1\r\n",                  // not the form written
        "95\r\n0\r\n1\r\n02/30/2024\r\n1\r\n",                // no such day
        "95\r\n0\r\n2\r\n12/21/1996\r\n1\r\n12/21/1996\r\n2\r\n",  // two values for a day
        "95\r\n0\r\n1\r\n12/21/1996\r\n",
    };
    for (const std::string& text : damaged) EXPECT_EQ(damage_code(text), platform::code::damaged_file) << text;
}

TEST(CourseListFile, LoadedWhenTheSetHasOneAndSavedWithTheSet) {
    testing::MemoryFileSystem fs;
    fs.make_directory("\\TEEWRD");
    ScoreDatabase db = small_set();

    load_course_list(fs, db);
    EXPECT_FALSE(db.courses.held);  // no file: no list
    save_data_file_set(fs, db);
    EXPECT_FALSE(fs.exists(path));  // and none written

    fs.write_file(path, list_file);
    load_course_list(fs, db);
    EXPECT_TRUE(db.courses.held);
    EXPECT_EQ(db.courses.courses.size(), 3u);

    db.courses.conditions.push_back({CalendarDate{2025, 1, 2}, 1});
    save_data_file_set(fs, db);
    const std::string days = "2\r\n12/21/1996\r\n-1\r\n02/29/2024\r\n3\r\n";
    ASSERT_TRUE(list_file.ends_with(days));
    EXPECT_EQ(fs.read_file(path), list_file.substr(0, list_file.size() - days.size()) +
                                      "3\r\n12/21/1996\r\n-1\r\n02/29/2024\r\n3\r\n01/02/2025\r\n1\r\n");

    // A new set's tables hold no list.
    db.create_tables(2, 3);
    EXPECT_FALSE(db.courses.held);
}

TEST(CourseListFile, ReadThroughAnInterruptedSaveAsItWouldBeFinished) {
    testing::MemoryFileSystem disk;
    disk.make_directory("\\TEEWRD");
    ScoreDatabase db = small_set();
    db.courses = read_course_list(list_file, path);
    save_data_file_set(disk, db);

    // The next save is killed after its commit record is in place, before any of
    // its files was renamed: the old files stand, the new ones are to come.
    db.courses.allowance = 100;
    testing::FaultyFileSystem fs(disk);
    fs.crash_nth(2, testing::Operation::rename);
    EXPECT_THROW(save_data_file_set(fs, db), testing::Crash);

    ScoreDatabase as_is = small_set();
    load_course_list(disk, as_is);
    EXPECT_EQ(as_is.courses.allowance, 90);
    ScoreDatabase through = small_set();
    load_course_list(disk, through, Reading::as_recovered);
    EXPECT_EQ(through.courses.allowance, 100);

    // A set without a list reads none through a record either.
    testing::MemoryFileSystem bare;
    bare.make_directory("\\TEEWRD");
    load_course_list(bare, through, Reading::as_recovered);
    EXPECT_FALSE(through.courses.held);
}

TEST(CourseListFile, ADamagedFileAtTheLoadIsADamagedFile) {
    testing::MemoryFileSystem fs;
    fs.make_directory("\\TEEWRD");
    fs.write_file(path, "95\r\n1\r\n");
    ScoreDatabase db = small_set();
    try {
        load_course_list(fs, db);
        ADD_FAILURE() << "loaded a damaged file";
    } catch (const platform::IoError& error) {
        EXPECT_EQ(error.code(), platform::code::damaged_file);
        EXPECT_EQ(error.path(), path);
    }
    EXPECT_FALSE(db.courses.held);
}

}  // namespace
}  // namespace teeward::database
