// How the program's texts are drawn on the terminal.
#include "dialogs/terminal/display_text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace teeward::dialogs::terminal {
namespace {

TEST(DisplayText, ValidUtf8IsDecodedAndAnyOtherByteStandsForItself) {
    EXPECT_EQ(decode("M\xC3\xBCller"), L"M\u00FCller");
    EXPECT_EQ(decode("M\xFCller"), L"M\u00FCller");          // a single-byte text of an old file
    EXPECT_EQ(decode("\xC3"), std::wstring(1, L'\u00C3'));    // a sequence cut short
    EXPECT_EQ(decode("\xE0\x80\x80"), L"\u00E0\u0080\u0080");  // an overlong form is not UTF-8
    EXPECT_EQ(decode("\xF0\x9F\x8F\x8C"), std::wstring(1, static_cast<wchar_t>(0x1F3CC)));
    EXPECT_EQ(encode(decode("Ann \xC3\xA9t\xC3\xA9")), "Ann \xC3\xA9t\xC3\xA9");
    EXPECT_EQ(encode(L"\u00FC"), "\xC3\xBC");
}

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

TEST(DisplayText, LinesEndAtCrLfOrCrLf) {
    EXPECT_EQ(display_lines("a\rb\nc\r\nd"), (std::vector<std::wstring>{L"a", L"b", L"c", L"d"}));
    EXPECT_EQ(display_lines("Date of game is?\r"), (std::vector<std::wstring>{L"Date of game is?", L""}));
    EXPECT_EQ(display_lines(""), (std::vector<std::wstring>{L""}));
    EXPECT_EQ(display_lines("tab\there"), (std::vector<std::wstring>{L"tab here"}));  // control characters
}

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

TEST(DisplayText, CaptionWidthLeavesOutTheMnemonicMark) {
    EXPECT_EQ(caption_width("E&xit program"), 12u);
    EXPECT_EQ(caption_width("Ok"), 2u);
    EXPECT_EQ(one_line("Player's Menu"), L"Player's Menu");
    EXPECT_EQ(one_line("two\rlines"), L"two lines");
}

}  // namespace
}  // namespace teeward::dialogs::terminal
