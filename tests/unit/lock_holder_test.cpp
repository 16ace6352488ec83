// The text of a set's lock file that says who holds the set.
#include <gtest/gtest.h>

#include <string>

#include "platform/set_lock.hpp"

namespace {

using teeward::platform::LockHolder;

TEST(LockHolderText, GivesBackWhatItWasMadeOf) {
    const LockHolder holder{"PC1", "ann", 1234, "2027-01-04 03:20:58"};
    const auto back = teeward::platform::parse_holder(teeward::platform::holder_text(holder));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->computer, "PC1");
    EXPECT_EQ(back->user, "ann");
    EXPECT_EQ(back->process, 1234);
    EXPECT_EQ(back->since, "2027-01-04 03:20:58");
    EXPECT_EQ(teeward::platform::holder_description(*back),
              "user ann on computer PC1, process 1234, since 2027-01-04 03:20:58");
}

TEST(LockHolderText, AProcessOfTwoToTheThirtyFirstOrMoreIsReadBack) {
    for (const std::int64_t process : {std::int64_t{2147483648}, std::int64_t{4294967295}}) {
        LockHolder holder{"PC1", "ann", 0, ""};
        holder.process = process;
        const auto back = teeward::platform::parse_holder(teeward::platform::holder_text(holder));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->process, process);
    }
}

// The text is only information: whatever a damaged or half-written one holds, it
// tells what it can and nothing breaks a line of the message.
TEST(LockHolderText, ADamagedTextTellsWhatItCanAndNoMore) {
    struct Case {
        std::string text;
        bool tells;
        std::string description;
    };
    const Case cases[] = {
        {"", false, ""},
        {std::string("\0\0\0\0", 4), false, ""},
        {"teeward set lock\ncomputer=PC1\nus", true, "computer PC1"},  // cut off while written
        {"user=bo\r\nprocess=77\r\n", true, "user bo, process 77"},
        {"process=-5\nprocess=12x\nuser=a\x01" "b\n", true, "user a?b"},
        {"since=yesterday\ncomputer=" + std::string(200, 'x') + "\n", true,
         "computer " + std::string(64, 'x') + ", since yesterday"},
        {"garbage\nno equals sign\n", false, ""},
    };
    for (const Case& c : cases) {
        const auto holder = teeward::platform::parse_holder(c.text);
        EXPECT_EQ(holder.has_value(), c.tells) << c.text;
        if (holder) {
            EXPECT_EQ(teeward::platform::holder_description(*holder), c.description) << c.text;
        }
    }
}

}  // namespace
