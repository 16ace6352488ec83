// How the program's texts are drawn on the terminal.
#include "dialogs/terminal/display_text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace teeward::dialogs::terminal {
namespace {

// A hex escape in a literal runs on over every hex digit that follows, so a byte must be followed
// by a character outside 0-9 and a-f, as the l and z are here.
TEST(DisplayText, EveryByteIsShownAsItsLatin1Character) {
    EXPECT_EQ(one_line("M\xFCller"), L"M\u00FCller");
    // Two bytes are two characters, even where they would spell a UTF-8 sequence.
    EXPECT_EQ(one_line("M\xC3\xBCller"), L"M\u00C3\u00BCller");
    // A control character of Latin-1 (C1) is drawn as a blank.
    EXPECT_EQ(one_line("a\x85z\xA0"), L"a z\u00A0");
}

// A run of n blanks becomes n / 2 cells, rounded up: 1 stays 1, 2 become 1, 3 become 2 and 7
// become 4. Rounding up is what keeps a single blank from vanishing and joining two words.
TEST(DisplayText, BlankRunsTakeHalfTheirWidth) {
    struct Case {
        const wchar_t* text;
        const wchar_t* shown;
    };
    const Case cases[] = {
        {L"Net score", L"Net score"},   // a single blank stays
        {L"is  14", L"is 14"},          // two blanks are one cell
        {L"92       0", L"92    0"},    // seven blanks are four
        {L"  +0.0", L" +0.0"},          // leading runs too
        {L"75*   ", L"75*  "},          // and trailing ones
        {L"", L""},
    };
    for (const auto& c : cases) EXPECT_EQ(half_width_blanks(c.text), c.shown) << std::wstring(c.text).size();
}

// CR LF counts as one line end, so "c\r\nd" has no empty line in the middle. An end at the very
// end of the text opens one more, empty line, and an empty text is still one line.
TEST(DisplayText, LinesEndAtCrLfOrCrLf) {
    EXPECT_EQ(display_lines("a\rb\nc\r\nd"), (std::vector<std::wstring>{L"a", L"b", L"c", L"d"}));
    EXPECT_EQ(display_lines("Date of game is?\r"), (std::vector<std::wstring>{L"Date of game is?", L""}));
    EXPECT_EQ(display_lines(""), (std::vector<std::wstring>{L""}));
    EXPECT_EQ(display_lines("tab\there"), (std::vector<std::wstring>{L"tab here"}));  // control characters
}

// The blanks at a break are dropped, the whole run of them, as "a   b" shows. At width 16
// "Percentage of" is a row because "handicap" would make it 22, and "handicap to take" fills the
// next exactly. The long path has no blank, so it is cut after every 8 characters.
TEST(DisplayText, WrapBreaksAtBlanksAndCutsOnlyWordsTooLongForALine) {
    struct Case {
        const wchar_t* line;
        std::size_t width;
        std::vector<std::wstring> lines;
    };
    const Case cases[] = {
        {L"Percentage of handicap to take", 30, {L"Percentage of handicap to take"}},
        {L"Percentage of handicap to take", 16, {L"Percentage of", L"handicap to take"}},
        {L"Percentage of handicap", 10, {L"Percentage", L"of", L"handicap"}},
        {L"\\TEEWRD\\VERYLONGNAME", 8, {L"\\TEEWRD\\", L"VERYLONG", L"NAME"}},
        {L"a   b", 2, {L"a", L"b"}},
        {L"", 5, {L""}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wrap({c.line}, c.width), c.lines) << std::wstring(c.line).size() << " in " << c.width;
    }
}

// The & is not drawn, so 13 characters give a width of 12. one_line turns a CR into a blank, where
// display_lines would start a new line.
TEST(DisplayText, CaptionWidthLeavesOutTheMnemonicMark) {
    EXPECT_EQ(caption_width("E&xit program"), 12u);
    EXPECT_EQ(caption_width("Ok"), 2u);
    EXPECT_EQ(one_line("Player's Menu"), L"Player's Menu");
    EXPECT_EQ(one_line("two\rlines"), L"two lines");
}

// The header has 88 characters and its name 30. For 78 columns the name must shrink to 20: the
// ellipsis takes one, and of the 19 left the first 9 and the last 10 are kept. For 70 columns it
// shrinks to 12, keeping 5 and 6. The odd character goes to the tail.
TEST(DisplayText, ALongTitleIsShortenedInItsNameAndKeepsItsNumbers) {
    const std::wstring header = L"Player # 1: Bartholomew Fitzgerald-Ramsey1 Current Index=10.8 Handicap (at slope 120)=11";
    struct Case {
        std::wstring title;
        std::size_t cols;
        std::wstring shown;
    };
    const Case cases[] = {
        {L"Player's Menu", 78, L"Player's Menu"},
        {header, header.size(), header},
        {header, 78, L"Player # 1: Bartholom\u2026ld-Ramsey1 Current Index=10.8 Handicap (at slope 120)=11"},
        {header, 70, L"Player # 1: Barth\u2026amsey1 Current Index=10.8 Handicap (at slope 120)=11"},
        {L"1234567890", 5, L"12\u202690"},  // nothing but numbers: cut in the middle
        {L"abc", 0, L""},
    };
    for (const auto& c : cases) {
        const std::wstring shown = fit_title(c.title, c.cols);
        EXPECT_EQ(shown, c.shown) << c.cols;
        // The ellipsis counts toward the width, and with no columns at all not even the ellipsis
        // may be returned.
        EXPECT_LE(shown.size(), c.cols);
    }
}

}  // namespace
}  // namespace teeward::dialogs::terminal
