// The command line's one parser, on a grammar of each kind of option.
#include "shell/command_parser.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace teeward::shell {
namespace {

// The target the parser fills in. What the arguments do not mention keeps its default, and the
// optional texts stay empty, so "not given" differs from a given value. A count of 0 can only mean
// "not given", since --count=0 is refused.
struct Options {
    bool help = false;
    bool quiet = false;
    int count = 0;
    std::optional<std::string> name, mode;
    std::string base_path;
};

// Each entry ties a spelling to the member it sets. The phrase in number and text completes the
// message "--count needs a count". The check given with --mode returns an empty string to accept a
// value and otherwise the complete message. The member pointer after the list receives the one
// operand.
const Grammar<Options> grammar{
    {ending_flag("--help", &Options::help), flag("--quiet", &Options::quiet),
     number("--count", "a count", &Options::count), text("--name", "a name", &Options::name),
     text("--mode", "a mode", &Options::mode,
          [](const std::string& value) { return value == "fast" ? "" : "--mode takes fast, not \"" + value + "\""; })},
    &Options::base_path,
};

TEST(CommandParser, EachKindOfOptionInEachForm) {
    struct Case {
        std::vector<std::string> args;
        bool quiet;
        int count;
        std::optional<std::string> name;
        std::string base_path;
    };
    // Options may stand on either side of the operand. "--name" takes "--x" although it looks like
    // an option, "--" turns the following "--quiet" into the base path, and a lone "-" is an
    // operand too.
    const Case cases[] = {
        {{"SET"}, false, 0, std::nullopt, "SET"},
        {{"--quiet", "SET"}, true, 0, std::nullopt, "SET"},
        {{"--count=3", "SET"}, false, 3, std::nullopt, "SET"},
        {{"--count", "3", "SET"}, false, 3, std::nullopt, "SET"},
        {{"SET", "--name", "--x"}, false, 0, "--x", "SET"},  // the next argument, whatever it is
        {{"--name=a=b", "SET"}, false, 0, "a=b", "SET"},
        {{"--count=2", "--count=5", "SET"}, false, 5, std::nullopt, "SET"},  // the last one counts
        {{"--", "--quiet"}, false, 0, std::nullopt, "--quiet"},              // an operand after "--"
        {{"-"}, false, 0, std::nullopt, "-"},
    };
    for (const auto& c : cases) {
        const auto parsed = parse_arguments(grammar, c.args);
        const std::string what = ::testing::PrintToString(c.args);
        // parse_arguments returns either the options or a message. The std::get for the message is
        // evaluated only when the assertion fails, so it does not throw for a variant that holds
        // Options.
        ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << what << ": " << std::get<std::string>(parsed);
        const auto& options = std::get<Options>(parsed);
        EXPECT_EQ(options.quiet, c.quiet) << what;
        EXPECT_EQ(options.count, c.count) << what;
        EXPECT_EQ(options.name, c.name) << what;
        EXPECT_EQ(options.base_path, c.base_path) << what;
    }
}

TEST(CommandParser, AnEndingFlagEndsTheReadingWhateverFollows) {
    // --quiet comes before --help and is kept. After it stand an unknown option and two operands,
    // and none of them may be reported, nor may the missing base path.
    const auto parsed = parse_arguments(grammar, {"--quiet", "--help", "--bogus", "X", "Y"});
    ASSERT_TRUE(std::holds_alternative<Options>(parsed));
    EXPECT_TRUE(std::get<Options>(parsed).help);
    EXPECT_TRUE(std::get<Options>(parsed).quiet);
    // X was not read, so it did not become the base path.
    EXPECT_EQ(std::get<Options>(parsed).base_path, "");
}

TEST(CommandParser, TheFirstMistakeIsTold) {
    struct Case {
        std::vector<std::string> args;
        std::string problem;
    };
    // Arguments are judged from left to right, so "--count=2x" is told and the "--bogus" after it
    // is not. An empty operand counts as missing, and "--name=" counts as no value. "--mode"
    // swallows "--help" as its value, so the check of the value refuses it and no help is given.
    const Case cases[] = {
        {{}, "the base path of the data file set is missing"},
        {{""}, "the base path of the data file set is missing"},
        {{"A", "B"}, "unexpected argument \"B\""},
        {{"--bogus", "A"}, "unexpected argument \"--bogus\""},
        {{"--quiet=1", "A"}, "unexpected argument \"--quiet=1\""},
        {{"A", "--count"}, "--count needs a count"},
        {{"--count=0", "A"}, "--count needs a count of 1 or more, not \"0\""},
        {{"--count=2x", "--bogus"}, "--count needs a count of 1 or more, not \"2x\""},
        {{"--name=", "A"}, "--name needs a name"},
        {{"--mode=slow", "--bogus"}, "--mode takes fast, not \"slow\""},
        {{"--mode", "--help"}, "--mode takes fast, not \"--help\""},
    };
    for (const auto& c : cases) {
        const auto parsed = parse_arguments(grammar, c.args);
        const std::string what = ::testing::PrintToString(c.args);
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << what;
        // The message comes without the program's name in front.
        EXPECT_EQ(std::get<std::string>(parsed), c.problem) << what;
    }
}

TEST(CommandParser, AGrammarWithoutOperandNamesItsUnknownOptions) {
    struct ProgramOptions {
        bool help = false;
        std::optional<std::string> ui;
    };
    // A null operand pointer makes the grammar refuse every operand, and no base path is asked
    // for. The last text replaces the wording "unexpected argument", but for dashed words only.
    const Grammar<ProgramOptions> options_only{
        {ending_flag("--help", &ProgramOptions::help), text("--ui", "a service", &ProgramOptions::ui)},
        nullptr,
        "unknown option"};
    // "-x" gets the grammar's own wording and "x" the general one. If the parser accepted either,
    // std::get would throw and so fail the test.
    EXPECT_EQ(std::get<std::string>(parse_arguments(options_only, {"-x"})), "unknown option \"-x\"");
    EXPECT_EQ(std::get<std::string>(parse_arguments(options_only, {"--ui=a", "x"})), "unexpected argument \"x\"");
    const auto parsed = parse_arguments(options_only, {"--ui", "a"});
    ASSERT_TRUE(std::holds_alternative<ProgramOptions>(parsed));
    EXPECT_EQ(std::get<ProgramOptions>(parsed).ui, "a");
}

}  // namespace
}  // namespace teeward::shell
