/*
 * Runs the export command inside the test process and checks its exit status, standard output and
 * standard error. A command line goes as a vector of strings to run, whose result carries action,
 * status, out and err. Status 2 stands for a mistake in the command line, 1 for a failure while
 * reading the set or writing the export, and 0 for success. The data set comes from the base path
 * club, to which extensions such as .NAM are appended, and the tests that write files use a
 * TempFolder of their own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "shell/command_line.hpp"
#include "support/command_run.hpp"
#include "support/folder_files.hpp"
#include "support/temp_folder.hpp"

namespace {

namespace fs = std::filesystem;
using teeward::shell::CommandLine;
using teeward::shell::parse_command_line;
using teeward::shell::run_without_service;
using Args = std::vector<std::string>;
using teeward::testing::after_first_line;
using teeward::testing::club;
using teeward::testing::file_bytes;
using teeward::testing::first_line;
using teeward::testing::names_in;
constexpr auto& run = teeward::testing::run_command;

// The line end is part of the text, so a starts_with check fixes the whole first line of the help
// but says nothing about the lines after it.
constexpr const char* usage = "usage: teeward export --csv [--players] [-o FILE] BASEPATH\n";

TEST(ExportCommand, IsACommandOfItsOwnNamedInTheProgramsHelp) {
    EXPECT_EQ(run({"export", "--help"}).action, CommandLine::Action::export_records);
    EXPECT_EQ(run({"--ui=script", "export"}).status, 2);  // only as the first argument
    // The leading line end and the seven spaces, as wide as "usage: ", make the search match a
    // whole continuation line of the general help.
    EXPECT_NE(run({"--help"}).out.find("\n       teeward export --csv [--players] | --json [-o FILE] | --html=DIR BASEPATH\n"),
              std::string::npos);
}

TEST(ExportCommand, HelpGoesToStandardOutput) {
    // A request for help wins over mistakes before and after it: --bogus follows it in the second
    // case, and the third gives the base path twice, which without --help is an error of its own.
    for (const Args& args : {Args{"export", "--help"}, Args{"export", "--json", "--help", "--bogus"},
                             Args{"export", "-o", "x", "--help", club, club}}) {
        const auto result = run(args);
        const std::string what = ::testing::PrintToString(args);
        EXPECT_EQ(result.status, 0) << what;
        EXPECT_TRUE(result.out.starts_with(usage)) << result.out;
        EXPECT_TRUE(result.out.ends_with("  --help, -h  show this help and end\n")) << result.out;
        EXPECT_EQ(result.err, "") << what;
    }
}

TEST(ExportCommand, MistakesGiveOneLineAndTheUsageOnStandardErrorAndStatus2) {
    struct Case {
        Args args;
        std::string says;  // the first line
    };
    // Several cases hold two mistakes and so fix which one is reported. --players without a format
    // asks for the format first, and "--csv -o" with no base path complains about the missing file
    // name, not the base path. An empty value, as in "-o=", counts as no file name.
    const std::vector<Case> cases = {
        {{"export"}, "teeward export: the base path of the data file set is missing"},
        {{"export", club}, "teeward export: choose one of --csv, --json and --html"},
        {{"export", "--csv", "--json", club}, "teeward export: choose one of --csv, --json and --html"},
        {{"export", "--players", club}, "teeward export: choose one of --csv, --json and --html"},
        {{"export", "--json", "--players", club}, "teeward export: --players goes with --csv"},
        {{"export", "--csv", "--html=D", club}, "teeward export: choose one of --csv, --json and --html"},
        {{"export", "--html"}, "teeward export: --html needs a folder"},
        {{"export", "--html", "D", "--players", club}, "teeward export: --players goes with --csv"},
        {{"export", "--html=D", "-o", "x", club}, "teeward export: -o goes with --csv or --json"},
        {{"export", "--csv", "-o"}, "teeward export: -o needs a file name"},
        {{"export", "--csv", "-o=", club}, "teeward export: -o needs a file name"},
        {{"export", "--csv=yes", club}, "teeward export: unexpected argument \"--csv=yes\""},
        {{"export", "--csv", "--player=1", club}, "teeward export: unexpected argument \"--player=1\""},
        {{"export", "--csv", "--output", "x", club}, "teeward export: unexpected argument \"--output\""},
        {{"export", "--csv", club, club}, "teeward export: unexpected argument \"" + club + "\""},
    };
    for (const auto& c : cases) {
        const auto result = run(c.args);
        const std::string what = ::testing::PrintToString(c.args);
        EXPECT_EQ(result.status, 2) << what;
        EXPECT_EQ(result.out, "") << what;
        EXPECT_EQ(first_line(result.err), c.says) << what;
        EXPECT_TRUE(after_first_line(result.err).starts_with(usage)) << what;
    }
}

TEST(ExportCommand, ErrorsAreOneLineAndStatus1) {
    const teeward::testing::TempFolder folder;
    const std::string missing = (folder.path() / "no-such-folder" / "out.csv").string();
    struct Case {
        Args args;
        std::string says;
    };
    // Here says is the whole of standard error with its line end, so a usage text after the
    // message would fail the test. The three codes tell a missing input file (53), an output
    // folder that does not exist (76) and an output path that is itself a folder (75) apart.
    const std::vector<Case> cases = {
        {{"export", "--csv", club + "X"}, "teeward export: " + club + "X.NAM: file not found (error 53)\n"},
        {{"export", "--json", "-o", missing, club}, "teeward export: " + missing + ": path not found (error 76)\n"},
        {{"export", "--csv", "-o", folder.path().string(), club},
         "teeward export: " + folder.path().string() + ": path or file access error (error 75)\n"},
    };
    for (const auto& c : cases) {
        const auto result = run(c.args);
        EXPECT_EQ(result.status, 1) << c.says;
        EXPECT_EQ(result.out, "") << c.says;
        EXPECT_EQ(result.err, c.says);
    }
    std::ostringstream out, err;
    out.setstate(std::ios::badbit);  // as standard output on a full disk
    // run gives back output it has collected itself, so this case calls the command directly.
    // Writes to a stream with badbit set fail without an exception here, so the command has to
    // look at the stream's state to report the loss.
    EXPECT_EQ(run_without_service(parse_command_line({"export", "--csv", club}, {}), out, err), 1);
    EXPECT_EQ(err.str(), "teeward export: the export could not be written\n");
}

TEST(ExportCommand, EachFormatOnStandardOutputOrWholeIntoAFile) {
    struct Case {
        Args format;
        const char* begins;
    };
    const std::vector<Case> cases = {
        {{"--csv"}, "player,name,game,date,gross,rating,slope,differential,index,course_handicap,net\r\n1,zeta,1,"},
        {{"--csv", "--players"}, "player,name,games,index,course_handicap,low_gross,low_net\r\n1,zeta,7,-1,-1,70,70\r\n"},
        {{"--json"}, "{\n  \"heading\": \"Teeward Golf Group\",\n"},
    };
    for (const auto& c : cases) {
        Args args = {"export"};
        args.insert(args.end(), c.format.begin(), c.format.end());
        args.push_back(club);
        const auto shown = run(args);
        ASSERT_EQ(shown.status, 0) << shown.err;
        EXPECT_TRUE(shown.out.starts_with(c.begins)) << shown.out;
        EXPECT_EQ(shown.err, "");

        // Both option forms; an old file is replaced whole and nothing is left beside it.
        const teeward::testing::TempFolder folder;
        const fs::path file = folder.path() / "out";
        // The temporary stream closes at the end of the statement, so the old content is on the
        // disk before the command runs.
        std::ofstream(file) << "an older and much longer file than any of the exports here, again and again";
        // The first form is one argument, "-o=PATH", the second is two, "-o" and then the path.
        // Both stand before the format, while the error cases above put -o after it.
        for (const std::string& o : {"-o=" + file.string(), std::string("-o")}) {
            Args to_file = {"export", o};
            if (o == "-o") to_file.push_back(file.string());
            to_file.insert(to_file.end(), c.format.begin(), c.format.end());
            to_file.push_back(club);
            const auto written = run(to_file);
            EXPECT_EQ(written.status, 0) << written.err;
            EXPECT_EQ(written.out + written.err, "");
            EXPECT_EQ(file_bytes(file), shown.out);
            EXPECT_EQ(names_in(folder.path()), std::vector<std::string>{"out"});
        }
    }
    const auto json = nlohmann::json::parse(run({"export", "--json", club}).out);
    EXPECT_EQ(json["players"].size(), 3u);
}

TEST(ExportCommand, HtmlMakesTheFolderWithTheStandingsAndAPagePerPlayer) {
    const teeward::testing::TempFolder folder;
    const fs::path pages = folder.path() / "web";
    for (int time = 0; time < 2; ++time) {  // made, then written over
        const auto result = run({"export", "--html", pages.string(), club});
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.out + result.err, "");
        // The number in a page's name is the player's number, not a running count: this set has no
        // player-2.html, and player-1.html holds Player # 1.
        EXPECT_EQ(names_in(pages), (std::vector<std::string>{"index.html", "player-1.html", "player-3.html", "player-4.html"}));
    }
    const std::string index = file_bytes(pages / "index.html");
    EXPECT_NE(index.find("<a href=\"player-4.html\">BETA</a>"), std::string::npos) << index;
    EXPECT_NE(file_bytes(pages / "player-1.html").find("Player # 1: zeta  Current Index=-1 Handicap (at slope 113)=-1\n"),
              std::string::npos);

    std::ofstream(folder.path() / "file") << "not a folder";
    const std::string file = (folder.path() / "file").string();
    const auto refused = run({"export", "--html=" + file, club});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, "teeward export: " + file + ": path or file access error (error 75)\n");
}

TEST(ExportCommand, WritesNothingToTheSet) {
    const teeward::testing::TempFolder folder;
    // The copies get the base name CLUB in a folder of their own, which leaves the originals
    // untouched for the byte comparison at the end.
    for (const char* ext : {".NAM", ".SCR", ".HLD"}) fs::copy_file(club + ext, folder.path() / (std::string("CLUB") + ext));
    const auto before = names_in(folder.path());
    const std::string base = (folder.path() / "CLUB").string();
    const std::string pages = (folder.path() / "pages").string();
    for (const Args& args : {Args{"export", "--csv", base}, Args{"export", "--json", base}, Args{"export", "--html", pages, base}}) {
        EXPECT_EQ(run(args).status, 0);
    }
    // The HTML export made this folder inside the compared one, so it must go before the names are
    // compared.
    fs::remove_all(pages);
    EXPECT_EQ(names_in(folder.path()), before);
    for (const char* ext : {".NAM", ".SCR", ".HLD"}) {
        EXPECT_EQ(file_bytes(folder.path() / (std::string("CLUB") + ext)), file_bytes(club + ext)) << ext;
    }
}

}  // namespace
