// The program on a set that another program holds: who holds it is said, and the
// set opens read-only (every change refused, nothing written, nothing finished or
// removed), is taken at a retry once it is free, or another file is chosen.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "dialogs/script/script_service.hpp"
#include "platform/printer.hpp"
#include "shell/program.hpp"
#include "support/memory_file_system.hpp"

namespace {

using namespace teeward;
using nlohmann::json;

// The set's files in memory, held by another program for the first held_for tries.
class HeldSetFiles final : public platform::FileSystem {
public:
    // Public so that a test can seed and inspect the files directly, without going through the
    // simulated hold.
    teeward::testing::MemoryFileSystem disk;
    // At 0 the set is free from the first try.
    int held_for = 0;
    // Counts refused and granted tries alike, so a test can tell how often the program asked for
    // the set.
    int tries = 0;
    int stays = 0;

    platform::SetHold hold_set(std::string_view base_path) override {
        // The count goes up before the comparison: with held_for = 2, tries 1 and 2 are refused
        // and try 3 reaches the disk's own hold.
        if (++tries > held_for) return disk.hold_set(base_path);
        // A null guard with a holder stands for the refusal. The program's message shows these
        // four values, so the text expected in the read-only test has to change with them.
        return {nullptr, platform::LockHolder{"PC1", "ann", 1234, "2027-01-04 03:20:58"}};
    }
    std::unique_ptr<platform::SetGuard> stay_commits(std::string_view base_path) override {
        // Counted, then passed on, so the caller gets the disk's own guard; the read-only test
        // expects exactly one such call.
        ++stays;
        return disk.stay_commits(base_path);
    }

    // From here on calls are only forwarded. The simulated hold blocks no write at this level, so
    // an unchanged file after a read-only run shows that the program itself held back.
    std::string read_file(std::string_view path) override { return disk.read_file(path); }
    void write_file(std::string_view path, std::string_view bytes) override { disk.write_file(path, bytes); }
    std::uintmax_t size_creating(std::string_view path) override { return disk.size_creating(path); }
    bool exists(std::string_view path) override { return disk.exists(path); }
    bool is_directory(std::string_view path) override { return disk.is_directory(path); }
    void make_directory(std::string_view path) override { disk.make_directory(path); }
    void remove_file(std::string_view path) override { disk.remove_file(path); }
    void rename_file(std::string_view from, std::string_view to) override { disk.rename_file(from, to); }
    std::vector<std::string> list(std::string_view pattern) override { return disk.list(pattern); }
    std::vector<std::string> list_folders(std::string_view folder) override { return disk.list_folders(folder); }
    void remove_folder(std::string_view path) override { disk.remove_folder(path); }
    std::int64_t process_id() override { return disk.process_id(); }
    bool left_over(std::string_view path, std::int64_t writer) override { return disk.left_over(path, writer); }
    void replace_files(std::string_view base_path, const std::vector<platform::NewFile>& files) override {
        disk.replace_files(base_path, files);
    }
    void recover_files(std::string_view base_path) override { disk.recover_files(base_path); }
    std::string read_recovered(std::string_view base_path, std::string_view path) override {
        return disk.read_recovered(base_path, path);
    }
};

class NoPrinter final : public platform::Printer {
public:
    void print_job(std::string_view) override {}
};

// Present at the start of each test: it must survive a read-only run and be gone once the program
// holds the set itself.
const std::string left_over = "DATA\\.GOLF.SCR.77-1.tmp";  // another program's save under way
// Both written at the start and compared afterwards, so any saved change to the file shows as a
// difference.
const std::string scores = "90\r\n1\r\n80\r\n1\r\n1\r\n90\r\n12/01/96\r\n 113 \r\n70.5\r\n";

class HeldSetProgramTest : public ::testing::Test {
protected:
    HeldSetProgramTest() {
        files_.disk.write_file("TEEWRD.INI", "DATA\\\r\n");
        files_.disk.make_directory("DATA");
        files_.disk.write_file("DATA\\GOLF.NAM", " 1 \r\n 10 \r\n 0 \r\n 1 \r\n 70.5 \r\n 113 \r\nClub\r\n .8 \r\nAnn\r\n");
        files_.disk.write_file("DATA\\GOLF.SCR", scores);
        files_.disk.write_file("DATA\\GOLF.HLD", "12/20/96\r\n 32000 \r\n 0 \r\n 32000 \r\n 0 \r\n");
        files_.disk.write_file(left_over, "new scores");
    }

    // The transcript of a run of the script, one action a line.
    std::vector<json> run(const std::vector<std::string>& actions) {
        // The whole script is fixed before the run starts, so it must already hold an answer for
        // each box the program will show.
        std::string text;
        for (const auto& action : actions) text += action + "\n";
        std::istringstream script(text);
        std::ostringstream transcript;
        {
            // The service ends with this block, before the transcript is read below and while both
            // streams it was given still exist.
            const auto service = dialogs::make_script_service(files_, script, transcript);
            NoPrinter printer;
            try {
                // Set only when the program returns; if the script does not fit, the status stays
                // at -1 and the tests' check for 0 fails as well.
                status_ = shell::run_program(*service, files_, printer).status;
            } catch (const dialogs::ServiceEnded& ended) {
                // Does not stop the test: the transcript so far is still parsed and returned, so
                // the later checks report too.
                ADD_FAILURE() << "the script did not fit: " << ended.reason;
            }
        }
        std::vector<json> lines;
        std::istringstream in(transcript.str());
        // Each line must be a complete JSON document; parse throws on anything else, an empty line
        // included.
        for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
        return lines;
    }

    static std::vector<json> messages(const std::vector<json>& lines, const std::string& caption) {
        std::vector<json> found;
        for (const json& line : lines) {
            // The order of the two checks matters: on a const json, operator[] needs the key to
            // exist, so the caption is looked up only in lines known to be messages. Matches keep
            // transcript order, so index 0 is the first one shown.
            if (line["op"] == "message" && line["caption"] == caption) found.push_back(line);
        }
        return found;
    }

    // Googletest builds a new fixture for each test, so the files and the counters start afresh.
    HeldSetFiles files_;
    int status_ = -1;
};

const std::vector<std::string> start = {"click Ok", "click Ok"};  // the title box, GOLF in the chooser

TEST_F(HeldSetProgramTest, SaysWhoHoldsTheSetAndOpensItReadOnlyRefusingEveryChange) {
    files_.held_for = 1;
    std::vector<std::string> actions = start;
    // The first Ok closes the message about the holder. After that each of the three attempted
    // changes ends with an Ok for its refusal; the reset asks for a Yes before it is refused.
    for (const char* action : {"click Ok", "click &Open read-only",
                               "click &Player's Menu", "click &Add Score", "click Ok", "click &Quit",
                               "click File &Modification Menu", "click Ok",
                               "click &See/reset lowest score", "click Yes", "click Ok",
                               "click E&xit program"}) {
        actions.push_back(action);
    }
    const auto lines = run(actions);
    EXPECT_EQ(status_, 0);
    const auto held = messages(lines, "Data file set in use");
    // An ASSERT, because held[0] is read next and must exist.
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0]["text"],
              "DATA\\GOLF is in use: another program holds it for changes (user ann on computer PC1, process 1234, "
              "since 2027-01-04 03:20:58).\rOnly one program at a time can change a data file set. This one can open "
              "it read-only, to see and print its reports, or try again once the other has ended.");
    const auto refused = messages(lines, "Read only");
    ASSERT_EQ(refused.size(), 3u);  // the score, the File Modification Menu, the reset
    EXPECT_EQ(refused[0]["text"],
              "This data file set is open read-only: another program holds it for changes, so nothing can be "
              "changed here.\rLoad it again once that program has ended.");
    EXPECT_EQ(files_.stays, 1);
    EXPECT_EQ(files_.disk.read_file("DATA\\GOLF.SCR"), scores);
    EXPECT_TRUE(files_.disk.exists(left_over));  // the holder's, not this program's, to remove
    EXPECT_FALSE(files_.disk.exists("DATA\\GOLF.LSD"));  // nor its day to file
}

TEST_F(HeldSetProgramTest, TriesAgainUntilTheSetIsFreeAndThenHoldsIt) {
    files_.held_for = 2;
    std::vector<std::string> actions = start;
    for (const char* action : {"click Ok", "click &Try again", "click Ok", "click &Try again",
                               "click &Player's Menu", "click &Add Score", "click &Ok", "answer 85", "click Ok",
                               "click Ok", "click Ok", "click Ok", "click &Quit", "click E&xit program"}) {
        actions.push_back(action);
    }
    const auto lines = run(actions);
    EXPECT_EQ(status_, 0);
    EXPECT_EQ(messages(lines, "Data file set in use").size(), 2u);
    EXPECT_TRUE(messages(lines, "Read only").empty());
    // One try from the chooser and one for each of the two Try again clicks: two refused, the
    // third granted.
    EXPECT_EQ(files_.tries, 3);
    EXPECT_NE(files_.disk.read_file("DATA\\GOLF.SCR"), scores);  // the score is saved
    EXPECT_FALSE(files_.disk.exists(left_over));
}

TEST_F(HeldSetProgramTest, ChoosingAnotherFileGoesBackToTheChooser) {
    files_.held_for = 1;
    std::vector<std::string> actions = start;
    for (const char* action : {"click Ok", "click &Choose another file", "click &Ok", "click E&xit program"}) {
        actions.push_back(action);
    }
    const auto lines = run(actions);
    EXPECT_EQ(status_, 0);
    int choosers = 0;
    // The comparison adds 1 for each chooser window and 0 for any other line.
    for (const json& line : lines) choosers += line["op"] == "window" && line["caption"] == "Golf Data File to Load";
    EXPECT_EQ(choosers, 2);
    EXPECT_EQ(files_.tries, 2);  // chosen again, and free now
}

}  // namespace
