// What the terminal answers at start-up and what its environment says of it.
#include "dialogs/terminal/terminal_answers.hpp"

#include <gtest/gtest.h>

namespace teeward::dialogs::terminal {
namespace {

// The primary attributes are asked last, even when nothing else is asked, because read_answers
// takes their reply as the sign that the answers are complete. The colour queries keep the order
// of the list.
TEST(TerminalAnswers, QueriesEndWithThePrimaryAttributes) {
    EXPECT_EQ(start_queries(true, {0, 255}), "\033[>c\033]4;0;?\a\033]4;255;?\a\033[c");
    EXPECT_EQ(start_queries(false, {}), "\033[c");
}

// The secondary attributes are kept as the whole sequence, from the escape to the final c, while a
// colour is stored under its number without its terminator. Whole answers are taken even if a
// later one is cut off, but only the reply that starts with ESC [ ? and ends in c makes the result
// complete.
TEST(TerminalAnswers, ReadFromWhatTheTerminalSent) {
    const struct {
        const char* sent;
        const char* secondary;
        std::map<int, std::string> colours;
        bool complete;
    } cases[] = {
        {"", "", {}, false},
        {"\033[>41;367;0c\033[?64;1;2;6c", "\033[>41;367;0c", {}, true},
        {"\033[?1;2c", "", {}, true},
        // Colours end with BEL or ESC '\'.
        {"\033]4;0;rgb:0000/0000/0000\a\033]4;255;rgb:eeee/eeee/eeee\033\\\033[?1;2c",
         "",
         {{0, "rgb:0000/0000/0000"}, {255, "rgb:eeee/eeee/eeee"}},
         true},
        // Keys typed meanwhile are passed over.
        {"ab\033[>84;0;0cx\rq\033[?1;2c", "\033[>84;0;0c", {}, true},
        // Cut off at the end: not taken, and more is to come.
        {"\033[>41;36", "", {}, false},
        {"\033[>41;367;0c\033]4;0;rgb:00", "\033[>41;367;0c", {}, false},
        {"\033[?64;1", "", {}, false},
        // Not answers: an escape sequence of a key, and a broken colour.
        {"\033[A\033]4;x;rgb\a", "", {}, false},
    };
    for (const auto& c : cases) {
        const TerminalAnswers got = read_answers(c.sent);
        // PrintToString escapes the control characters, so a failure message does not send these
        // sequences to the terminal that runs the tests.
        EXPECT_EQ(got.secondary_attributes, c.secondary) << testing::PrintToString(std::string(c.sent));
        EXPECT_EQ(got.colours, c.colours) << testing::PrintToString(std::string(c.sent));
        EXPECT_EQ(got.complete, c.complete) << testing::PrintToString(std::string(c.sent));
    }
}

// The result has the same form as the secondary attributes in read_answers. TMUX wins over
// VTE_VERSION, since a program inside tmux can inherit the variables of the terminal around it. An
// empty variable counts as unset, and a version without a number gives no answer.
TEST(TerminalAnswers, TheEnvironmentNamesTheTerminal) {
    const struct {
        std::map<std::string, std::string> environment;
        std::optional<std::string> secondary;
    } cases[] = {
        {{}, std::nullopt},
        {{{"TERM", "xterm"}}, std::nullopt},
        {{{"TMUX", "/tmp/tmux-0/default,1,0"}, {"VTE_VERSION", "7006"}}, "\033[>84;0;0c"},
        {{{"STY", "12.pts-0.host"}}, "\033[>83;0;0c"},
        {{{"WT_SESSION", "0f0e"}}, "\033[>0;10;1c"},
        {{{"VTE_VERSION", "7006"}}, "\033[>65;7006;1c"},
        {{{"VTE_VERSION", "5202"}}, "\033[>1;5202;0c"},
        {{{"VTE_VERSION", "new"}}, std::nullopt},
        {{{"KONSOLE_VERSION", "220402"}}, "\033[>0;115;0c"},
        {{{"TERM_PROGRAM", "mintty"}}, "\033[>77;0;0c"},
        {{{"XTERM_VERSION", "XTerm(367)"}}, "\033[>41;367;0c"},
        {{{"XTERM_VERSION", "XTerm()"}}, std::nullopt},
        {{{"TMUX", ""}}, std::nullopt},
    };
    for (const auto& c : cases) {
        // The lookup behaves like getenv, with null for an unset name, so the real environment
        // plays no part. The pointers stay valid because the map outlives the call.
        const auto got = secondary_attributes_from([&](const char* name) -> const char* {
            const auto at = c.environment.find(name);
            return at != c.environment.end() ? at->second.c_str() : nullptr;
        });
        EXPECT_EQ(got, c.secondary) << testing::PrintToString(c.environment);
    }
}

}  // namespace
}  // namespace teeward::dialogs::terminal
