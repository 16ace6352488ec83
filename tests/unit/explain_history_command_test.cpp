/*
 * Runs the explain and history commands with whole argument lists and checks what a shell would
 * see: the status, standard output and standard error. Status 0 comes with output alone, 1 with a
 * single line of error, and 2 with a line and the usage, for arguments that cannot be understood.
 * The tests read one shared set at the base path club, with players in slots 1, 3 and 4 having 7,
 * 0 and 2 games. Tests that need a changed set copy its files to a temporary folder first, so the
 * shared one stays as the other tests expect it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "database/course_list_file.hpp"
#include "database/data_files.hpp"
#include "platform/host_file_system.hpp"
#include "shell/command_line.hpp"
#include "support/faulty_file_system.hpp"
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
using teeward::testing::first_line;
using teeward::testing::names_in;
// A using-declaration cannot give a function a shorter name, so a reference to it does.
constexpr auto& run = teeward::testing::run_command;

TEST(ExplainAndHistoryCommands, AreCommandsOfTheirOwn) {
    // With --help no base path is needed, so the action can be checked without reading a set.
    EXPECT_EQ(run({"explain", "--help"}).action, CommandLine::Action::explain);
    EXPECT_EQ(run({"history", "--help"}).action, CommandLine::Action::history);
    // Only as the first argument.
    EXPECT_EQ(run({"--ui=script", "explain"}).status, 2);
    const auto top = run({"--help"});
    // The newline and seven spaces, the width of "usage: ", pin this as a line of its own in the
    // list of usages, lined up under the first. The same option list stands in the help and
    // mistake tests below, so a new option has to be added in each.
    EXPECT_NE(top.out.find("\n       teeward explain [--player=N] [--game=K] [--exact] [--rules=group|world] [--encoding=latin1|utf8] BASEPATH\n"), std::string::npos);
    EXPECT_NE(top.out.find("\n       teeward history [--player=N] [--json] [--encoding=latin1|utf8] BASEPATH\n"), std::string::npos);
}

TEST(ExplainAndHistoryCommands, HelpGoesToStandardOutput) {
    struct Case {
        Args args;
        const char* begins;
    };
    // Reading stops at --help: the second base path and --bogus after it would otherwise be
    // mistakes with status 2. The full usage line is checked once for each command, and the other
    // cases need only its beginning.
    const std::vector<Case> cases = {
        {{"explain", "--help"}, "usage: teeward explain [--player=N] [--game=K] [--exact] [--rules=group|world] [--encoding=latin1|utf8] BASEPATH\n\n"},
        {{"explain", "--player=1", "--help", club, club}, "usage: teeward explain"},  // ends where it stands
        {{"history", "--help"}, "usage: teeward history [--player=N] [--json] [--encoding=latin1|utf8] BASEPATH\n\n"},
        {{"history", "--json", "--help", "--bogus"}, "usage: teeward history"},
    };
    for (const auto& c : cases) {
        const auto result = run(c.args);
        const std::string what = ::testing::PrintToString(c.args);
        EXPECT_EQ(result.status, 0) << what;
        EXPECT_TRUE(result.out.starts_with(c.begins)) << result.out;
        EXPECT_TRUE(result.out.ends_with("  --help, -h  show this help and end\n")) << result.out;
        EXPECT_EQ(result.err, "") << what;
    }
}

TEST(ExplainAndHistoryCommands, OutputThatCannotBeWrittenEndsWithStatus1) {
    struct Case {
        Args args;
        const char* says;
    };
    const std::vector<Case> cases = {
        {{"explain", "--help"}, "teeward explain: the help could not be written\n"},
        {{"history", "--help"}, "teeward history: the help could not be written\n"},
        {{"explain", club}, "teeward explain: the explanation could not be written\n"},
        {{"history", club}, "teeward history: the history could not be written\n"},
        {{"history", "--json", club}, "teeward history: the history could not be written\n"},
    };
    for (const auto& c : cases) {
        // The helper takes arguments only, so this test parses and runs by itself to hand in a
        // stream that already fails. Even --help, which otherwise ends with 0, must then give 1: a
        // script that redirects the output has only the status and standard error to tell it that
        // the text is missing.
        std::ostringstream out, err;
        out.setstate(std::ios::badbit);  // as standard output on a full disk
        EXPECT_EQ(run_without_service(parse_command_line(c.args, {}), out, err), 1) << c.says;
        EXPECT_EQ(err.str(), c.says);
    }
}

// Standard output must stay empty here, so that a redirected file or a pipe never receives the
// usage as if it were a result. The first line names the mistake and everything after it must
// equal the usage of that same command, not the general one.
TEST(ExplainAndHistoryCommands, MistakesGiveOneLineAndTheUsageOnStandardErrorAndStatus2) {
    struct Case {
        Args args;
        // A string and not a plain pointer, because one message is put together with the base path
        // at run time.
        std::string says;   // the first line
        const char* usage;  // the line after it
    };
    const char* explain = "usage: teeward explain [--player=N] [--game=K] [--exact] [--rules=group|world] [--encoding=latin1|utf8] BASEPATH\n";
    const char* history = "usage: teeward history [--player=N] [--json] [--encoding=latin1|utf8] BASEPATH\n";
    // A missing value and a bad one have different messages: --player at the end has no value,
    // while --player= has an empty one and is told that "" is no number. Each command also refuses
    // the other's options, --json in explain and --game in history. Some options are bound to
    // others: --game needs --player, since games are numbered per player, and --exact is refused
    // with the world rules.
    const std::vector<Case> cases = {
        {{"explain"}, "teeward explain: the base path of the data file set is missing", explain},
        {{"explain", "--player"}, "teeward explain: --player needs a player number", explain},
        {{"explain", "--player=x", club}, "teeward explain: --player needs a player number of 1 or more, not \"x\"",
         explain},
        {{"explain", "--player", "0", club}, "teeward explain: --player needs a player number of 1 or more, not \"0\"",
         explain},
        {{"explain", "--player=1", "--game"}, "teeward explain: --game needs a game number", explain},
        {{"explain", "--player=1", "--game=-2", club},
         "teeward explain: --game needs a game number of 1 or more, not \"-2\"", explain},
        {{"explain", "--game=3", club}, "teeward explain: --game needs --player", explain},
        {{"explain", "--json", club}, "teeward explain: unexpected argument \"--json\"", explain},
        {{"explain", "--short", club}, "teeward explain: unexpected argument \"--short\"", explain},
        {{"explain", club, club}, "teeward explain: unexpected argument \"" + club + "\"", explain},
        {{"explain", "-p", "1", club}, "teeward explain: unexpected argument \"-p\"", explain},
        {{"explain", "--rules=club", club}, "teeward explain: --rules takes group or world, not \"club\"", explain},
        {{"explain", "--rules", "world", "--exact", club}, "teeward explain: --exact goes with the group's rules only",
         explain},
        {{"history"}, "teeward history: the base path of the data file set is missing", history},
        {{"history", "--player="}, "teeward history: --player needs a player number of 1 or more, not \"\"",
         history},
        {{"history", "--player=1", "--game=2", club}, "teeward history: unexpected argument \"--game=2\"", history},
        {{"history", "--json=yes", club}, "teeward history: unexpected argument \"--json=yes\"", history},
        {{"history", "--sorted", club}, "teeward history: unexpected argument \"--sorted\"", history},
    };
    for (const auto& c : cases) {
        const auto result = run(c.args);
        const std::string what = ::testing::PrintToString(c.args);
        EXPECT_EQ(result.status, 2) << what;
        EXPECT_EQ(result.out, "") << what;
        EXPECT_EQ(first_line(result.err), c.says) << what;
        EXPECT_EQ(after_first_line(result.err), c.usage) << what;
    }
}

// These arguments are well formed, and only the data fails to match them, so the status is 1 and
// no usage follows. Comparing the whole of standard error proves that.
TEST(ExplainAndHistoryCommands, ErrorsAreOneLineAndStatus1) {
    struct Case {
        Args args;
        std::string says;
    };
    // The name file is the one reported when the whole set is absent. Slot 2 lies within the range
    // but is free, and slot 6 lies beyond it; both give the same message. Player 3 exists without
    // games, so asking for game 1 fails, although explaining that player without --game succeeds.
    const std::vector<Case> cases = {
        {{"explain", club + "X"}, "teeward explain: " + club + "X.NAM: file not found (error 53)\n"},
        {{"history", club + "X"}, "teeward history: " + club + "X.NAM: file not found (error 53)\n"},
        {{"explain", "--player", "2", club}, "teeward explain: there is no player # 2 in " + club + "\n"},  // free
        {{"history", "--player=6", club}, "teeward history: there is no player # 6 in " + club + "\n"},  // > 5
        {{"explain", "--player=1", "--game=8", club}, "teeward explain: there is no game 8 of player # 1 in " + club + "\n"},
        {{"explain", "--player=3", "--game=1", club}, "teeward explain: there is no game 1 of player # 3 in " + club + "\n"},
        // After "--" an option's name is the base path.
        {{"history", "--", "--json"}, "teeward history: --json.NAM: file not found (error 53)\n"},
    };
    for (const auto& c : cases) {
        const auto result = run(c.args);
        EXPECT_EQ(result.status, 1) << c.says;
        EXPECT_EQ(result.out, "") << c.says;
        EXPECT_EQ(result.err, c.says);
    }
}

TEST(ExplainAndHistoryCommands, BothOptionFormsAndTwoDashesGiveTheSameOutput) {
    // Each inner list holds spellings of one request: the value joined by "=" or as the next
    // argument, the options in either order, and "--" before the base path.
    const std::vector<std::vector<Args>> same = {
        {{"explain", "--player", "4", club}, {"explain", "--player=4", club}, {"explain", "--player", "4", "--", club}},
        {{"explain", "--player=1", "--game=6", club}, {"explain", "--game", "6", "--player", "1", club}},
        {{"history", "--json", "--player=1", club}, {"history", "--player", "1", "--json", "--", club}},
    };
    for (const auto& forms : same) {
        const auto first = run(forms.front());
        ASSERT_EQ(first.status, 0) << first.err;
        // Without this, forms that all print nothing would count as equal.
        ASSERT_NE(first.out, "");
        for (const auto& args : forms) {
            const auto result = run(args);
            EXPECT_EQ(result.status, 0) << result.err;
            EXPECT_EQ(result.out, first.out) << ::testing::PrintToString(args);
            EXPECT_EQ(result.err, "");
        }
    }
}

TEST(ExplainAndHistoryCommands, EveryPlayerInSlotOrderOneBlockEachOrTheOneAsked) {
    struct Case {
        const char* command;
        std::vector<std::string> blocks;  // how each player's block begins
    };
    // The names in slot order are zeta, Alpha, BETA, which is not alphabetical, so output sorted
    // by name would fail. The free slot 2 gets no block, while player 3, who has no games, still
    // gets one.
    const std::vector<Case> cases = {
        {"explain",
         {"Player # 1: zeta\nIndex after game 7 (12/20/96), the last of 7 games",
          "Player # 3: Alpha\nNo games yet", "Player # 4: BETA\nIndex after game 2 (12/14/96)"}},
        {"history", {"Player # 1: zeta\nGame  Date", "Player # 3: Alpha\nNo games.\n", "Player # 4: BETA\nGame"}},
    };
    for (const auto& c : cases) {
        const auto all = run({c.command, club});
        ASSERT_EQ(all.status, 0) << all.err;
        EXPECT_EQ(all.err, "");
        std::vector<std::size_t> starts;
        for (const auto& block : c.blocks) starts.push_back(all.out.find(block));
        // The first block must open the output, with no heading before it. This also rules out a
        // block that was not found, whose position would be npos.
        ASSERT_EQ(starts[0], 0u) << all.out;
        for (std::size_t i = 1; i < starts.size(); ++i) {
            ASSERT_NE(starts[i], std::string::npos) << c.blocks[i] << " in\n" << all.out;
            // The first of the two newlines ends the last line of the block before, and the second
            // is the empty line.
            EXPECT_EQ(all.out.substr(starts[i] - 2, 2), "\n\n") << "one empty line before " << c.blocks[i];
        }
        // One player alone is that player's block as in the whole run.
        const auto beta = run({c.command, "--player=4", club});
        // BETA is the last block, so it runs to the end of the output.
        EXPECT_EQ(beta.out, all.out.substr(starts[2])) << c.command;
        const auto zeta = run({c.command, "--player=1", club});
        // The cut at starts[1] - 1 drops the separating empty line but keeps the newline that ends
        // zeta's last line.
        EXPECT_EQ(zeta.out, all.out.substr(0, starts[1] - 1)) << c.command;
    }
}

TEST(ExplainAndHistoryCommands, TheCurrentIndexIsTheReportsAndAnEarlierGameIsItsOwn) {
    const auto report = run({"report", "--player=1", club});
    ASSERT_NE(report.out.find("Current Index=-1 Handicap (at slope 113)=-1"), std::string::npos);
    const auto current = run({"explain", "--exact", "--player=1", club});
    EXPECT_NE(current.out.find("\nHandicap index:                 -1\n"), std::string::npos) << current.out;
    EXPECT_NE(current.out.find("\nCourse handicap, within -3..40: -1\n"), std::string::npos) << current.out;
    // Game 7 is the player's last, so naming it must give the same text as leaving --game out.
    EXPECT_EQ(run({"explain", "--player=1", "--game=7", "--exact", club}).out, current.out);
    // Without --exact, the same figures as the report gives them.
    auto plain = run({"explain", "--player=1", club});
    // The plain explanation is running text with line breaks inside its sentences. With each break
    // turned into a space, a sentence is found wherever it was wrapped, and new wording elsewhere
    // cannot break the search by moving a line end.
    std::replace(plain.out.begin(), plain.out.end(), '\n', ' ');  // its sentences wrapped anywhere
    EXPECT_NE(plain.out.find("which to a tenth is the handicap index, -1.0."), std::string::npos) << plain.out;
    EXPECT_NE(plain.out.find("gives a course handicap of -1 (113 x -1.0 / 113"), std::string::npos) << plain.out;
    EXPECT_EQ(plain.out.find("32-bit"), std::string::npos) << plain.out;
    // After game 4 there is no index yet: game 5's line in the report shows +0.0.
    const auto early = run({"explain", "--exact", "--player=1", "--game=4", club});
    EXPECT_NE(early.out.find("4 games before game 5: with fewer than 5 games there is no index.\n"),
              std::string::npos)
        << early.out;
}

TEST(ExplainAndHistoryCommands, HistoryAsJsonHasOneObjectPerPlayer) {
    const auto result = run({"history", "--json", club});
    ASSERT_EQ(result.status, 0) << result.err;
    const auto players = nlohmann::json::parse(result.out);
    ASSERT_EQ(players.size(), 3u);
    EXPECT_EQ(players[0]["slot"], 1);
    EXPECT_EQ(players[0]["name"], "zeta");
    ASSERT_EQ(players[0]["games"].size(), 7u);
    // The whole object is compared, so a key added, renamed or dropped fails here as well as a
    // wrong value.
    EXPECT_EQ(players[0]["games"][6], (nlohmann::json{{"game", 7},
                                                      {"date", "12/20/96"},
                                                      {"gross", 71},
                                                      {"index", -1.0},
                                                      {"world_index", -1.1}}));
    // The two indexes begin at different games: the world one needs 3 differentials, the group's 5
    // games. After game 2 there is neither, and the key stays with null as its value.
    EXPECT_TRUE(players[0]["games"][1]["world_index"].is_null());  // fewer than 3 differentials
    EXPECT_EQ(players[0]["world_warnings"], nlohmann::json::array());
    EXPECT_EQ(players[0]["lowest"]["game"], 5);
    EXPECT_EQ(players[1]["slot"], 3);
    // A player without games has an empty array, so a reader can loop over it without a special
    // case.
    EXPECT_EQ(players[1]["games"], nlohmann::json::array());
    EXPECT_EQ(players[2]["slot"], 4);
    // Two games are too few for either index, so there is no lowest one to give.
    EXPECT_TRUE(players[2]["lowest"].is_null());
}

// --rules=group is the explanation without it, byte for byte; --rules=world the
// working of the second index, which reads the set's course list.
TEST(ExplainAndHistoryCommands, TheRulesOptionChoosesTheIndexExplained) {
    // Once for every player at the last game, and once for a single player at an earlier game.
    for (const Args& which : {Args{}, Args{"--player=1", "--game=5"}}) {
        Args plain = {"explain"}, group = {"explain", "--rules=group"};
        plain.insert(plain.end(), which.begin(), which.end());
        group.insert(group.end(), which.begin(), which.end());
        plain.push_back(club);
        group.push_back(club);
        EXPECT_EQ(run(group).out, run(plain).out);
    }
    const auto world = run({"explain", "--rules", "world", "--player=1", club});
    ASSERT_EQ(world.status, 0) << world.err;
    std::string flat = world.out;
    std::replace(flat.begin(), flat.end(), '\n', ' ');
    EXPECT_TRUE(flat.starts_with("Player # 1: zeta World-rules index (estimate) after game 7 (12/20/96)")) << world.out;
    EXPECT_NE(flat.find("The world-rules index (estimate) is -1.1."), std::string::npos) << world.out;
    EXPECT_NE(flat.find("The set has no course list, so the PCC is 0."), std::string::npos) << world.out;

    // The same set with a course list: the PCC of a day and the par of a course.
    const teeward::testing::TempFolder folder;
    // The copies get the base name CLUB, whatever the shared set is called, so that CLUB.CRS below
    // belongs to the same set.
    for (const char* ext : {".NAM", ".SCR", ".HLD"}) fs::copy_file(club + ext, folder.path() / (std::string("CLUB") + ext));
    teeward::database::CourseList courses;
    courses.held = true;
    // Rating and slope are in ten-thousandths: 720000 is a rating of 72.0 and 1300000 a slope of
    // 130. The last figure is the par, a plain number of strokes.
    courses.courses.push_back({"Pine Hills", "White", {720000}, {1300000}, 72});
    courses.courses.push_back({"Pine Hills", "Red", {705000}, {1130000}, 71});  // the set's default course
    // The date is that of player 1's game 7, so the adjustment of 2 shows in that game's line
    // below.
    courses.conditions.push_back({{1996, 12, 20}, 2});
    teeward::platform::write_host_files(folder.path(), {{"CLUB.CRS", teeward::database::course_list_file_text(courses)}});
    const auto with_list = run({"explain", "--rules=world", "--player=1", (folder.path() / "CLUB").string()});
    ASSERT_EQ(with_list.status, 0) << with_list.err;
    flat = with_list.out;
    std::replace(flat.begin(), flat.end(), '\n', ' ');
    // Gross 71, rating 72, slope 130 and the day's +2 give (71 - 72 - 2) x 113 / 130 = -2.61,
    // shown as -2.6. Without the adjustment it would be -0.9, so this line proves that the course
    // list was read.
    EXPECT_NE(flat.find("   7  12/20/96     71      72    130   +2          -2.6"), std::string::npos) << with_list.out;
    // Red is the course whose rating and slope equal the default 70.5 and 113, and that is where
    // the par of 71 comes from.
    EXPECT_NE(flat.find("At the default rating 70.5 and slope 113 (par 71: Pine Hills, Red)"), std::string::npos)
        << with_list.out;
    // History has no --rules option and gives both indexes, so the course list must reach it too:
    // the same game had -1.1 without the list.
    const auto history = nlohmann::json::parse(run({"history", "--json", (folder.path() / "CLUB").string()}).out);
    // The lowest two, -2.6 and -1.1, average -1.85, which rounds half upward.
    EXPECT_EQ(history[0]["games"][6]["world_index"], -1.8);
}

// A save killed after its commit point: both commands read the new set through the
// commit record, as the report does, and change nothing.
TEST(ExplainAndHistoryCommands, ReadASaveACrashInterruptedAsFinishedAndWriteNothing) {
    const teeward::testing::TempFolder interrupted, finished;
    const auto host = teeward::platform::make_host_file_system();
    teeward::database::ScoreDatabase db;
    db.base_path = club;
    db.today_date = "12/21/96";
    teeward::database::load_name_file(*host, db);
    teeward::database::load_score_file(*host, db);
    // The two changes lie in different files, the name file and the score file. At the crash below
    // the new name is already in place but the new score is not, so a reader that took the files
    // as they stand would show the new name with the old index. Only one that follows the commit
    // record shows both changes.
    db.name(1) += " Jr.";
    db.game(1, 7).gross = 60;  // the index after game 7 moves
    for (const auto* folder : {&interrupted, &finished}) {
        for (const char* ext : {".NAM", ".SCR", ".HLD"}) {
            fs::copy_file(club + ext, folder->path() / (std::string("CLUB") + ext));
        }
    }
    // The records were loaded from the shared set, and a save goes to base_path, so it must point
    // to the copy before anything is saved.
    db.base_path = (finished.path() / "CLUB").string();
    teeward::database::save_data_file_set(*host, db);
    db.base_path = (interrupted.path() / "CLUB").string();
    // The wrapper passes its work on to the real file system until the chosen operation, so what
    // was done before the crash stays on the disk for the commands to find.
    teeward::testing::FaultyFileSystem killing(*host);
    killing.crash_nth(3, teeward::testing::Operation::rename);  // the name file renamed, the others not
    EXPECT_THROW(teeward::database::save_data_file_set(killing, db), teeward::testing::Crash);
    const std::vector<std::string> left = names_in(interrupted.path());
    // This pins the point of the crash. If the save made its renames in another order or number,
    // the crash could fall before the commit or after the end, and the test would no longer check
    // a half-finished save.
    ASSERT_EQ(left.size(), 6u);  // the three files, the record and two new contents

    for (const Args& options : {Args{"explain"}, Args{"history"}, Args{"history", "--json"}}) {
        Args through = options, saved = options, old = options;
        through.push_back((interrupted.path() / "CLUB").string());
        saved.push_back((finished.path() / "CLUB").string());
        old.push_back(club);
        const auto read_through = run(through);
        EXPECT_EQ(read_through.status, 0) << read_through.err;
        // The two sets lie in different folders, yet the outputs can be compared whole because a
        // successful run does not print the base path.
        EXPECT_EQ(read_through.out, run(saved).out) << options[0];
        // The saved change has to be visible in each form of output; otherwise the comparison
        // above would also pass for a command that read the old contents.
        EXPECT_NE(read_through.out, run(old).out) << options[0];
        EXPECT_NE(read_through.out.find("zeta Jr."), std::string::npos) << options[0];
        // The same names after each run mean that the commands neither finished the save nor
        // cleared the record and the waiting contents away. Each later command therefore meets the
        // same interrupted state as the first.
        EXPECT_EQ(names_in(interrupted.path()), left);
    }
}

}  // namespace
