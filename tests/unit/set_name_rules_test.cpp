/*
 * Runs a table of names through set_name_problem and compares the whole message, where an empty
 * one means that the name is accepted.
 */
#include <gtest/gtest.h>

#include "shell/data_file_chooser.hpp"

namespace {

struct Case {
    const char* name;
    const char* message;
};

TEST(SetNameRules, CombinesTheMessagesInTheirOrder) {
    // Each broken rule adds its phrase, then one shared ending follows. ABCD EFGH has 9 characters
    // with its blank, so it breaks two rules; GOLFCLUB.DAT gets only the extension phrase.
    const Case cases[] = {
        {"GOLF", ""},
        {"", ""},  // an empty name passes every rule
        {"ABCDEFGH", ""},
        {"MY GOLF", "No spaces allowed! Input different name."},
        {"ABCD EFGH", "Name too long! Maximum of 8 letters allowedNo spaces allowed! Input different name."},
        {"GOLF.DAT", "No extensions allowed! Input different name."},
        {"GOLFCLUB.DAT", "No extensions allowed! Input different name."},
        {"GO LF.DAT", "No extensions allowedNo spaces allowed! Input different name."},
        {"ABCDEFGHI", "Name too long! Maximum of 8 letters allowed! Input different name."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(teeward::shell::set_name_problem(c.name), c.message) << "name: " << c.name;
    }
}

}  // namespace
