/*
 * Checks how a command line is parsed and what is answered before a dialog service starts. Most
 * tests go through run, which hands the arguments to parse_command_line and its result to
 * run_without_service, with string streams standing in for standard output and standard error. The
 * optional status that comes back tells the outcomes apart: none when a dialog service is to run,
 * 0 for help, version or a finished report, 1 when help cannot be written, 2 for a mistake. The
 * tests share only constants, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "shell/command_line.hpp"

namespace {

using teeward::shell::BuiltServices;
using teeward::shell::CommandLine;
using teeward::shell::parse_command_line;
using teeward::shell::run_without_service;
using Args = std::vector<std::string>;

// A base path without an extension: the report command adds those of the set's files itself.
const std::string club = std::string(TEEWARD_TEST_DATA) + "/report/CLUB";
// The default for run, so that a refusal in the tables comes from the arguments and not from a
// service missing in the build.
constexpr BuiltServices every_service{.terminal = true, .desktop = true, .qt = true};

struct Result {
    CommandLine line;
    // The statuses expected here are 0, 1 and 2, so -1 cannot be mistaken for one of them.
    int status = -1;  // -1: a dialog service is to run
    std::string out, err;
};

// The parsed line is returned beside the output, so a test can look at its fields even when
// nothing was run and both texts are empty.
Result run(const Args& args, BuiltServices built = every_service) {
    const CommandLine line = parse_command_line(args, built);
    std::ostringstream out, err;
    const auto status = run_without_service(line, out, err);
    return {line, status.value_or(-1), out.str(), err.str()};
}

// Without a line break find gives npos, and substr then returns the whole text.
std::string first_line(const std::string& text) { return text.substr(0, text.find('\n')); }
std::string after_first_line(const std::string& text) {
    // The npos case needs its own answer: npos + 1 wraps to 0, and substr would return the whole
    // text as if it followed the first line. "a\nb\n" gives "b\n".
    const auto end = text.find('\n');
    return end == std::string::npos ? "" : text.substr(end + 1);
}

TEST(CommandLine, EachOptionFormChoosesTheServiceAndItsFiles) {
    struct Case {
        Args args;
        std::string ui, script, transcript;
        // Rows that leave this out get false, so only the row with --data-home names it.
        bool data_home = false;
    };
    // An option that is not given leaves its default: an empty ui, and "-" for script and
    // transcript. In --script=a=b only the first equals sign divides name from value, so the value
    // is "a=b".
    const std::vector<Case> cases = {
        {{}, "", "-", "-"},
        {{"--ui=desktop", "--data-home"}, "desktop", "-", "-", true},
        {{"--ui", "terminal"}, "terminal", "-", "-"},
        {{"--ui=terminal"}, "terminal", "-", "-"},
        {{"--ui=desktop"}, "desktop", "-", "-"},
        {{"--ui", "script", "--script", "S", "--transcript", "T"}, "script", "S", "T"},
        {{"--ui=script", "--script=S", "--transcript=T"}, "script", "S", "T"},
        {{"--script=a=b", "--transcript", "--"}, "", "a=b", "--"},  // a value is taken as it is
        {{"--ui=desktop", "--ui=script"}, "script", "-", "-"},        // the last one counts
        {{"--"}, "", "-", "-"},
    };
    for (const auto& c : cases) {
        const auto result = run(c.args);
        const std::string what = ::testing::PrintToString(c.args);
        EXPECT_EQ(result.line.action, CommandLine::Action::run) << what;
        EXPECT_EQ(result.status, -1) << what;
        EXPECT_EQ(result.line.ui, c.ui) << what;
        EXPECT_EQ(result.line.script, c.script) << what;
        EXPECT_EQ(result.line.transcript, c.transcript) << what;
        EXPECT_EQ(result.line.data_home, c.data_home) << what;
        // Joining the two texts checks in one comparison that both are empty: choosing a service
        // prints nothing.
        EXPECT_EQ(result.out + result.err, "") << what;
    }
}

TEST(CommandLine, HelpAndVersionGoToStandardOutput) {
    struct Case {
        Args args;
        const char* begins;
    };
    // Help ends the parsing, so what follows it is not looked at: --bogus is not reported, and
    // neither is the second base path after report --short --help. What comes before it still
    // counts, since a leading command chooses whose usage is shown.
    const std::vector<Case> cases = {
        {{"--help"}, "usage: teeward [--ui=desktop|qt|terminal|script]"},
        {{"--ui=script", "--help", "--bogus"}, "usage: teeward [--ui="},  // ends where it stands
        {{"--version"}, "teeward "},
        {{"report", "--help"}, "usage: teeward report [--short] [--sorted] [--player=N] [--encoding=latin1|utf8] BASEPATH\n"},
        {{"report", "--short", "--help", club, club}, "usage: teeward report"},
        // -h is --help, for the program and for each command.
        {{"-h"}, "usage: teeward [--ui=desktop|qt|terminal|script]"},
        {{"report", "-h"}, "usage: teeward report"},
        {{"explain", "-h"}, "usage: teeward explain"},
        {{"history", "--json", "-h"}, "usage: teeward history"},
        {{"export", "-h", "--bogus"}, "usage: teeward export"},
    };
    for (const auto& c : cases) {
        const auto result = run(c.args);
        const std::string what = ::testing::PrintToString(c.args);
        EXPECT_EQ(result.status, 0) << what;
        EXPECT_TRUE(result.out.starts_with(c.begins)) << result.out;
        EXPECT_TRUE(result.out.ends_with("\n")) << result.out;
        EXPECT_EQ(result.err, "") << what;
    }
    // regex_match has to cover the whole output, so the version is exactly one line with two
    // numbers: "teeward 1.2\n" would match, "teeward 1.2.3\n" would not.
    EXPECT_TRUE(std::regex_match(run({"--version"}).out, std::regex("teeward [0-9]+\\.[0-9]+\n")));
}

TEST(CommandLine, AHelpThatCannotBeWrittenEndsWithStatus1) {
    // These take the three ways to a text: the program's help, its version and a command's help.
    for (const Args& args : {Args{"--help"}, Args{"--version"}, Args{"report", "--help"}}) {
        std::ostringstream out, err;
        out.setstate(std::ios::badbit);  // as standard output on a full disk
        // Called directly because run makes its own streams, which would not carry the bad state.
        EXPECT_EQ(run_without_service(parse_command_line(args, every_service), out, err), 1)
            << ::testing::PrintToString(args);
        // The error stream still works, so the failure has to be told there; its wording is left
        // open.
        EXPECT_NE(err.str(), "") << ::testing::PrintToString(args);
    }
}

TEST(CommandLine, MistakesGiveOneLineAndTheUsageOnStandardErrorAndStatus2) {
    struct Case {
        Args args;
        // Searched for anywhere in the first line, so a row may give just the part that matters.
        const char* says;   // in the first line
        const char* usage;  // the line after it
    };
    // Only the start of each usage is held, so options can be added further on without touching
    // the table.
    const char* top = "usage: teeward [--ui=desktop|qt|terminal|script]";
    const char* report = "usage: teeward report [--short]";
    // A value that is absent and one that is empty are different mistakes: --ui at the end "needs
    // a service", while --ui= is refused as not "". Service names are matched by case, so
    // "Terminal" is refused. A player number has to be a whole number above 0, which rules out
    // "0", "4x" and "". After two dashes --ui=script is a plain argument, and the program itself
    // takes none.
    const std::vector<Case> cases = {
        {{"--bogus"}, "teeward: unknown option \"--bogus\"", top},
        {{"-hx"}, "unknown option \"-hx\"", top},
        {{"--help=yes"}, "unknown option \"--help=yes\"", top},
        {{"--uix=terminal"}, "unknown option \"--uix=terminal\"", top},
        {{"GOLF"}, "teeward: unexpected argument \"GOLF\"", top},
        {{"--", "--ui=script"}, "unexpected argument \"--ui=script\"", top},
        {{"--ui"}, "--ui needs a service", top},
        {{"--ui=windows"}, "not \"windows\"", top},
        {{"--ui", "Terminal"}, "not \"Terminal\"", top},
        {{"--ui="}, "not \"\"", top},
        {{"--ui=script", "--script"}, "--script needs a file name", top},
        {{"--transcript"}, "--transcript needs a file name", top},
        {{"report"}, "teeward report: the base path of the data file set is missing", report},
        {{"report", "--player"}, "--player needs a player number", report},
        {{"report", "--player=x", club}, "not \"x\"", report},
        {{"report", "--player", "0", club}, "not \"0\"", report},
        {{"report", "--player=4x", club}, "not \"4x\"", report},
        {{"report", "--player=", club}, "not \"\"", report},
        {{"report", "--wide", club}, "unexpected argument \"--wide\"", report},
        {{"report", "--short=yes", club}, "unexpected argument \"--short=yes\"", report},
        {{"report", club, club}, "unexpected argument", report},
        {{"report", "-s", club}, "unexpected argument \"-s\"", report},
        {{"report", "--pdf"}, "--pdf needs a file name", report},
        {{"report", "--paper=a4", club}, "--paper goes with --pdf", report},
        {{"report", "--pdf=x.pdf", "--paper=legal", club}, "--paper takes a4 or letter, not \"legal\"", report},
        {{"report", "--encoding=utf-16", club}, "--encoding takes latin1 or utf8, not \"utf-16\"", report},
        {{"report", "--encoding"}, "--encoding needs an encoding, latin1 or utf8", report},
        {{"report", "--pdf=x.pdf", "--encoding=utf8", club}, "--encoding goes with standard output", report},
    };
    for (const auto& c : cases) {
        const auto result = run(c.args);
        const std::string what = ::testing::PrintToString(c.args);
        EXPECT_EQ(result.status, 2) << what;
        EXPECT_EQ(result.out, "") << what;
        EXPECT_NE(first_line(result.err).find(c.says), std::string::npos) << result.err;
        // The usage has to start right on the second line, and it is that of the command the
        // mistake was made in.
        EXPECT_TRUE(after_first_line(result.err).starts_with(c.usage)) << result.err;
    }
}

TEST(CommandLine, AServiceLeftOutOfTheBuildIsNamedAsSuch) {
    struct Case {
        Args args;
        BuiltServices built;
        // The complete error text, compared for equality: unlike the mistakes above, no usage
        // follows it.
        std::string says;
    };
    // The advice names only services that are in the build, and script last: --ui=qt with just the
    // desktop built offers desktop or script, and --ui=desktop with nothing built offers script
    // alone.
    const std::vector<Case> cases = {
        {{"--ui=desktop"}, {.terminal = true},
         "teeward: the desktop dialog service is not built in: this build was configured with"
         " TEEWARD_DESKTOP=OFF; use --ui=terminal or --ui=script\n"},
        {{"--ui", "terminal"}, {.desktop = true},
         "teeward: the terminal dialog service is not built in: this build was configured with"
         " TEEWARD_TERMINAL=OFF; use --ui=desktop or --ui=script\n"},
        {{"--ui=desktop"}, {},
         "teeward: the desktop dialog service is not built in: this build was configured with"
         " TEEWARD_DESKTOP=OFF; use --ui=script\n"},
        {{"--ui=qt"}, {.desktop = true},
         "teeward: the qt dialog service is not built in: this build was configured with"
         " TEEWARD_QT=OFF; use --ui=desktop or --ui=script\n"},
    };
    for (const auto& c : cases) {
        const auto result = run(c.args, c.built);
        EXPECT_EQ(result.status, 2) << c.says;
        EXPECT_EQ(result.out, "") << c.says;
        EXPECT_EQ(result.err, c.says);
    }
    // The scripted service is in every build.
    EXPECT_EQ(run({"--ui=script"}, {}).line.action, CommandLine::Action::run);
}

TEST(CommandLine, ReportTakesBothOptionFormsAndEndsItsOptionsAtTwoDashes) {
    const auto spaced = run({"report", "--player", "4", club});
    // The later runs are compared with this one, so the test stops here if it failed or wrote
    // nothing; otherwise two empty reports would count as equal.
    ASSERT_EQ(spaced.status, 0) << spaced.err;
    ASSERT_NE(spaced.out, "");
    // In the second form the two dashes stand between the player number and the base path, and
    // must be taken as neither.
    for (const Args& args : {Args{"report", "--player=4", club}, Args{"report", "--player", "4", "--", club}}) {
        const auto result = run(args);
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.out, spaced.out) << ::testing::PrintToString(args);
        EXPECT_EQ(result.err, "");
    }
}

}  // namespace
