#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "database/data_files.hpp"
#include "platform/host_file_system.hpp"
#include "shell/report_command.hpp"
#include "support/faulty_file_system.hpp"
#include "support/folder_files.hpp"
#include "support/temp_folder.hpp"

namespace {

namespace fs = std::filesystem;
using teeward::testing::file_bytes;
using teeward::testing::names_in;
using teeward::shell::run_report_command;

const std::string data = std::string(TEEWARD_TEST_DATA) + "/report";

struct Result {
    int status;
    std::string out, err;
};

Result report(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = run_report_command(args, out, err);
    return {status, out.str(), err.str()};
}

TEST(ReportCommand, WritesThePagesThePrinterGets) {
    const auto long_form = report({data + "/CLUB"});
    EXPECT_EQ(long_form.status, 0);
    EXPECT_EQ(long_form.err, "");
    EXPECT_EQ(long_form.out, file_bytes(data + "/club-long.prn"));

    const auto short_sorted = report({"--sorted", "--short", data + "/CLUB"});
    EXPECT_EQ(short_sorted.status, 0);
    EXPECT_EQ(short_sorted.out, file_bytes(data + "/club-short-sorted.prn"));
}

TEST(ReportCommand, OnePlayer) {
    // The heading block, BETA's block as in the whole run, the closing form feed.
    const std::string all = file_bytes(data + "/club-long.prn");
    // The heading ends with the first run of three CR LF pairs, and the 6 adds their length so
    // that they are kept.
    const std::string heading = all.substr(0, all.find("\r\n\r\n\r\n") + 6);
    // Takes everything from the blank line before player 4 to the end of the output, which brings
    // the closing form feed along. This works only while player 4 is the last one printed.
    const std::string beta = all.substr(all.find("\r\n\r\nPlayer # 4"));
    const auto one = report({"--player", "4", data + "/CLUB"});
    EXPECT_EQ(one.status, 0);
    EXPECT_EQ(one.out, heading + beta);
}

TEST(ReportCommand, TakesTheBasePathAsTheSettingsFileGivesItAndNeedsNoDayFile) {
    // The process number keeps test runs going on at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("teeward-report-" + std::to_string(::getpid()));
    fs::create_directories(dir / "DATA");
    fs::copy_file(data + "/CLUB.NAM", dir / "DATA" / "CLUB.NAM", fs::copy_options::overwrite_existing);
    fs::copy_file(data + "/CLUB.SCR", dir / "DATA" / "CLUB.SCR", fs::copy_options::overwrite_existing);
    const fs::path before = fs::current_path();
    // The base path given below is relative, so the current folder decides where it leads. It is
    // put back before the folder is removed and before any check.
    fs::current_path(dir);
    const auto result = report({"DATA\\CLUB"});
    fs::current_path(before);
    fs::remove_all(dir);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, file_bytes(data + "/club-long.prn"));
}

// A save killed after its commit point: the report reads the new set through the
// commit record and changes nothing, leaving the commit to the program's next load.
TEST(ReportCommand, ReadsASaveACrashInterruptedAsFinishedAndWritesNothing) {
    const teeward::testing::TempFolder interrupted, finished;
    const auto host = teeward::platform::make_host_file_system();
    teeward::database::ScoreDatabase db;
    db.base_path = data + "/CLUB";
    db.today_date = "12/21/96";
    teeward::database::load_name_file(*host, db);
    teeward::database::load_score_file(*host, db);
    // Two changes that show in the pages, so that the new set can be told from the stored one.
    db.page_heading = "Changed by the save";
    db.name(1) += " Jr.";
    // Both folders start with the same three old files. One then gets a complete save and the
    // other a save that is cut short, so the finished one supplies the expected pages.
    for (const auto* folder : {&interrupted, &finished}) {
        for (const char* ext : {".NAM", ".SCR", ".HLD"}) {
            fs::copy_file(data + "/CLUB" + ext, folder->path() / (std::string("CLUB") + ext));
        }
    }
    db.base_path = (finished.path() / "CLUB").string();
    teeward::database::save_data_file_set(*host, db);
    db.base_path = (interrupted.path() / "CLUB").string();
    teeward::testing::FaultyFileSystem killing(*host);
    // Counting from 1, the third rename is the one that does not happen. Two new contents are
    // therefore still waiting under their own names, beside the commit record.
    killing.crash_nth(3, teeward::testing::Operation::rename);  // the name file renamed, the others not
    EXPECT_THROW(teeward::database::save_data_file_set(killing, db), teeward::testing::Crash);
    const std::vector<std::string> left = names_in(interrupted.path());
    ASSERT_EQ(left.size(), 6u);  // the three files, the record and two new contents

    const auto read_through = report({(interrupted.path() / "CLUB").string()});
    const auto saved = report({(finished.path() / "CLUB").string()});
    EXPECT_EQ(read_through.status, 0) << read_through.err;
    EXPECT_EQ(read_through.out, saved.out);
    // Without this check the test would also pass if both reports showed the old set.
    EXPECT_NE(read_through.out, file_bytes(data + "/club-long.prn"));
    // Compares the names in the folder with those taken before the report ran, so finishing the
    // commit or tidying up would show here.
    EXPECT_EQ(names_in(interrupted.path()), left);
}

// Standard output that takes so many bytes and then fails, as a disk filling up does.
class FillingBuffer : public std::streambuf {
public:
    explicit FillingBuffer(std::size_t room) : room_(room) {}
    std::size_t taken = 0;

protected:
    std::streamsize xsputn(const char*, std::streamsize n) override {
        // taken never exceeds room_, so the unsigned subtraction cannot wrap. With room for 100000
        // and 99000 taken, a write of 4096 takes 1000 and returns 1000; the short count makes the
        // stream set its bad state.
        const auto take = std::min(static_cast<std::size_t>(n), room_ - taken);
        taken += take;
        return static_cast<std::streamsize>(take);
    }
    // No buffer area is set, so single characters arrive here. They count as writes of one byte;
    // the null pointer is harmless because xsputn does not look at the data.
    int_type overflow(int_type c) override { return xsputn(nullptr, 1) == 1 ? c : traits_type::eof(); }

private:
    std::size_t room_;
};

TEST(ReportCommand, PagesThatCannotBeWrittenWholeEndWithStatus1) {
    // A set whose pages are many times the pieces they are written in.
    const teeward::testing::TempFolder folder;
    teeward::database::ScoreDatabase db;
    db.base_path = (folder.path() / "BIG").string();
    db.create_tables(200, 20);
    db.default_slope = 113;
    db.handicap_fraction = 0.85f;
    for (int slot = 1; slot <= 200; ++slot) {
        db.name(slot) = "Player " + std::to_string(slot);
        for (int k = 1; k <= 20; ++k) db.game(slot, k) = {static_cast<std::int16_t>(80 + k), "12/01/96", 70.5f, 120};
    }
    // Assigning names directly does not update this field, so it is set by hand to cover all 200
    // players.
    db.highest_player = 200;
    teeward::database::save_data_file_set(*teeward::platform::make_host_file_system(), db);

    const auto whole = report({db.base_path});
    ASSERT_EQ(whole.status, 0) << whole.err;
    // Makes sure that the room of 100000 bytes below runs out in the middle of the pages and not
    // near their end.
    ASSERT_GT(whole.out.size(), 200000u);
    FillingBuffer buffer(100000);
    std::ostream out(&buffer);
    std::ostringstream err;
    EXPECT_EQ(run_report_command({db.base_path}, out, err), 1);
    EXPECT_EQ(err.str(), "teeward report: the pages could not be written\n");
    // The output was filled to its last byte, so the failure came from a piece that was taken only
    // in part.
    EXPECT_EQ(buffer.taken, 100000u);
}

TEST(ReportCommand, ErrorsAreOneLineAndAFailingStatus) {
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    // Mistakes in the arguments, which add the usage, are in command_line_test.cpp.
    const std::vector<Case> cases = {
        {{data + "/NOSUCH"}, "NOSUCH.NAM: file not found (error 53)"},
        {{"--player", "2", data + "/CLUB"}, "no player # 2"},   // a free slot
        {{"--player", "6", data + "/CLUB"}, "no player # 6"},   // beyond the capacity of 5
    };
    for (const auto& c : cases) {
        const auto result = report(c.args);
        EXPECT_EQ(result.status, 1) << c.says;
        EXPECT_EQ(result.out, "") << c.says;
        EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
        EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
    }
}

#ifndef _WIN32
// What is not a regular file in a data file's place is refused at once, naming the
// file: a pipe (also as the commit record) would wait for ever, a link to /dev/zero
// fill the memory.
TEST(ReportCommand, RefusesWhatIsNotARegularFileWithoutWaiting) {
    struct Case {
        const char* what;
        const char* replaced;  // the name in the set's folder made something else
        bool pipe;             // a pipe; otherwise a link to /dev/zero
        const char* says;
    };
    const Case cases[] = {
        {"a pipe as the score file", "CLUB.SCR", true, "CLUB.SCR: not a regular file"},
        {"a link to /dev/zero as the name file", "CLUB.NAM", false, "CLUB.NAM: not a regular file"},
        {"a pipe as the commit record", ".CLUB.commit", true, ".CLUB.commit: not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        teeward::testing::TempFolder folder;
        for (const char* ext : {".NAM", ".SCR", ".HLD"}) {
            fs::copy_file(data + "/CLUB" + ext, folder.path() / (std::string("CLUB") + ext));
        }
        const fs::path target = folder.path() / c.replaced;
        fs::remove(target);
        if (c.pipe) {
            ASSERT_EQ(::mkfifo(target.c_str(), 0600), 0);
        } else {
            fs::create_symlink("/dev/zero", target);
        }
        const auto result = report({(folder.path() / "CLUB").string()});
        EXPECT_EQ(result.status, 1);
        EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
        EXPECT_NE(result.err.find("(error 90)"), std::string::npos) << result.err;
    }
}
#endif

}  // namespace
