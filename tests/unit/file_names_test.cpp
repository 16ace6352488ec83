/*
 * Fixes the rules for file names as text, without a file system: which names a pattern matches,
 * how names are ordered and compared, and which characters a path may hold. Matching, ordering and
 * comparing treat ASCII letters alike in either case.
 */
#include "platform/file_names.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace teeward::platform;

TEST(FileNames, PatternsMatchAsTheChooserAsks) {
    struct Case {
        const char* name;
        const char* pattern;
        bool matches;
    };
    const Case cases[] = {
        {"GOLF.SCR", "*.SCR", true},   {"golf.scr", "*.SCR", true},  {"GOLF.SCRX", "*.SCR", false},
        {"GOLF.NAM", "*.SCR", false},  {"A.B.SCR", "*.SCR", true},   {".SCR", "*.SCR", true},
        {"GOLF.SCR", "G??F.*", true},  {"GOF.SCR", "G??F.*", false}, {"GOLF2.SCR", "GOLF*.SCR", true},
        {"GOLF.SCR", "GOLF.SCR", true}, {"X", "", false},            {"", "*", true},
        {"AXXBXXC", "A*B*C", true},    {"AXXBXX", "A*B*C", false},
    };
    for (const Case& c : cases) EXPECT_EQ(matches_pattern(c.name, c.pattern), c.matches) << c.name << " " << c.pattern;
}

TEST(FileNames, SortByNameWithoutRegardToCase) {
    std::vector<std::string> names{"golf.scr", "ZETA.SCR", "Alpha.SCR", "GOLF.SCR", "club2.scr"};
    std::ranges::sort(names, name_before);
    // Names that differ in case alone still need a fixed order, since the sort is not stable:
    // capitals come first.
    EXPECT_EQ(names, (std::vector<std::string>{"Alpha.SCR", "club2.scr", "GOLF.SCR", "golf.scr", "ZETA.SCR"}));
    EXPECT_TRUE(same_name("Golf.Scr", "GOLF.SCR"));
    EXPECT_FALSE(same_name("GOLF.SCR", "GOLF.SC"));
    EXPECT_FALSE(same_name("\xE9", "\xC9"));  // only ASCII letters have a case
}

TEST(FileNames, RefuseCharactersNoNameMayHold) {
    // A colon is accepted as the second character, after a drive letter, and refused elsewhere.
    for (const char* good : {"\\TEEWRD\\GOLF.SCR", "C:\\TEEWRD\\", "c:", "DATA\\MY GOLF.NAM", "/tmp/golf", ""}) {
        EXPECT_TRUE(valid_path_text(good)) << good;
    }
    for (const char* bad : {"GO*F", "GO?F", "A\"B", "A<B", "A>B", "A|B", "C:\\A:B", "AB:", "A\tB"}) {
        EXPECT_FALSE(valid_path_text(bad)) << bad;
    }
    // The explicit length carries the NUL in; a plain C string would end at "A" and be valid.
    EXPECT_FALSE(valid_path_text(std::string_view("A\0B", 3)));
}

}  // namespace
