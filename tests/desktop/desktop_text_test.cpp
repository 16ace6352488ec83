// How the desktop shows the program's texts, orders sorted lists and gives back
// what was typed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/desktop/display_text.hpp"
#include "dialogs/desktop/edited_text.hpp"
#include "dialogs/desktop/list_order.hpp"

namespace {

using namespace teeward::dialogs::desktop;

TEST(DesktopText, LabelsBreakLinesAtCarriageReturnsAndKeepAtSignsAndAmpersands) {
    EXPECT_EQ(label_text("Player: Tom & Jerry\rWhat is your score for this game? "),
              "Player: Tom & Jerry\nWhat is your score for this game? ");
    EXPECT_EQ(label_text("one\r\ntwo\rthree"), "one\ntwo\nthree");
    // The toolkit reads "@name" as a symbol; doubled, it draws the "@".
    EXPECT_EQ(label_text("@home a@b"), "@@home a@@b");
    EXPECT_EQ(caption_text("E&xit program"), "E&xit program");
    EXPECT_EQ(caption_text("a\rb@"), "a b@@");
    EXPECT_EQ(title_text("Game data for A@B\rX"), "Game data for A@B X");
}

TEST(DesktopText, SelectionOffsetsFollowTheShownText) {
    EXPECT_EQ(utf8_offset("Jos\xE9", 4), 5);
    EXPECT_EQ(utf8_offset("Jos\xE9", 3), 3);
    EXPECT_EQ(utf8_offset("72", 9), 2);
    EXPECT_EQ(utf8_offset("72", -1), 0);
}

TEST(DesktopText, AnEditFieldGivesBackItsTextByteForByteUnlessTheUserChangedIt) {
    EditedText text;
    const std::string shown = text.set("12/5/96 \xE9t\xE9");
    EXPECT_EQ(shown, "12/5/96 \xC3\xA9t\xC3\xA9");
    EXPECT_EQ(text.get(shown), "12/5/96 \xE9t\xE9");  // left as it was: the old bytes
    EXPECT_EQ(text.get("12/5/96 \xC3\xA9t\xC3\xA9!"), "12/5/96 \xC3\xA9t\xC3\xA9!");  // typed: as typed
}

TEST(DesktopText, ASortedListTakesEachEntryInAlphabeticalOrder) {
    std::vector<std::string> entries;
    for (const char* name : {"zeta", "Alpha", "*** ALL ***", "BETA", "alpha", "BETA"}) {
        entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(sorted_position(entries, name)), name);
    }
    EXPECT_EQ(entries, (std::vector<std::string>{"*** ALL ***", "Alpha", "alpha", "BETA", "BETA", "zeta"}));
}

}  // namespace
