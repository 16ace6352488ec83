// How the desktop shows the program's texts, orders sorted lists and gives back
// what was typed.
#include <FL/Fl_Input.H>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/desktop/display_text.hpp"
#include "dialogs/desktop/edit_field.hpp"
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

TEST(DesktopText, TextsAreShownAsTheirLatin1Characters) {
    EXPECT_EQ(label_text("Montr\xE9" "al\rZ\xFCrich"), "Montr\xC3\xA9" "al\nZ\xC3\xBCrich");
    // Two bytes are two characters, even where they would spell a UTF-8 sequence.
    EXPECT_EQ(title_text("\xC3\xA9"), "\xC3\x83\xC2\xA9");
}

TEST(DesktopText, AnEditFieldGivesBackItsTextByteForByte) {
    Fl_Input input(0, 0, 100, 24);
    InputText text(input);
    const std::string heading = "Golf \xE0 Z\xFCrich \xA9 1996 \xFF\x80";
    text.set(heading);
    EXPECT_EQ(std::string(input.value()), "Golf \xC3\xA0 Z\xC3\xBCrich \xC2\xA9 1996 \xC3\xBF\xC2\x80");
    EXPECT_EQ(text.get().bytes, heading);  // accepted unchanged: the same bytes
    EXPECT_FALSE(text.get().without_byte);
}

TEST(DesktopText, ATypedTextIsTakenAsLatin1AndACharacterWithoutAByteIsNamed) {
    Fl_Input input(0, 0, 100, 24);
    InputText text(input);
    input.value("Jos\xC3\xA9");  // typed: UTF-8 in the field
    EXPECT_EQ(text.get().bytes, "Jos\xE9");
    input.value("5 \xE2\x82\xAC");  // the euro sign has no byte in Latin-1
    EXPECT_EQ(text.get().bytes, "5 ?");
    ASSERT_TRUE(text.get().without_byte);
    EXPECT_EQ(*text.get().without_byte, U'\u20AC');
}

TEST(DesktopText, ASortedListTakesEachEntryInAlphabeticalOrder) {
    std::vector<std::string> entries;
    for (const char* name : {"zeta", "Alpha", "*** ALL ***", "BETA", "alpha", "BETA"}) {
        entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(sorted_position(entries, name)), name);
    }
    EXPECT_EQ(entries, (std::vector<std::string>{"*** ALL ***", "Alpha", "alpha", "BETA", "BETA", "zeta"}));
}

}  // namespace
