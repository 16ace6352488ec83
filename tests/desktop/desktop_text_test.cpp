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

TEST(DesktopText, ShowsUtf8AsItIsAndOtherBytesAsTheirCharacters) {
    struct Case {
        std::string program;
        std::string shown;
    };
    const Case cases[] = {
        {"ALPHA", "ALPHA"},
        {"Jos\xC3\xA9", "Jos\xC3\xA9"},        // valid UTF-8 stays
        {"Jos\xE9", "Jos\xC3\xA9"},            // a single-byte é from an older file
        {"\xC3", "\xC3\x83"},                  // a lead byte without its follower
        {"\xC0\xAF", "\xC3\x80\xC2\xAF"},      // an overlong form is no UTF-8
        {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xC2\x80"},  // nor is a surrogate
        {"\xF0\x9F\x8F\x8C", "\xF0\x9F\x8F\x8C"},      // four bytes
    };
    for (const Case& c : cases) EXPECT_EQ(to_utf8(c.program), c.shown) << c.program;
}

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
