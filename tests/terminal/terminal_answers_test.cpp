// What a terminal's environment says of it.
#include "dialogs/terminal/terminal_answers.hpp"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

namespace teeward::dialogs::terminal {
namespace {

// Checks which reply to a secondary attributes query is worked out from environment variables
// alone. Each case pairs a small environment with the expected reply, or with none when nothing in
// it identifies the terminal. TMUX wins over VTE_VERSION when both are set, and a version without
// a usable number, such as "new" or "XTerm()", gives no reply.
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
        // A lookup in the case's map stands in for the real environment, so the outcome does not
        // depend on where the test runs. Like getenv it returns null for a missing name, which
        // keeps that apart from a variable set to nothing.
        const auto got = secondary_attributes_from([&](const char* name) -> const char* {
            const auto at = c.environment.find(name);
            return at != c.environment.end() ? at->second.c_str() : nullptr;
        });
        EXPECT_EQ(got, c.secondary) << testing::PrintToString(c.environment);
    }
}

}  // namespace
}  // namespace teeward::dialogs::terminal
