// A text view's lines wrapped to its width and scrolled by the model's top line.
#include "dialogs/terminal/text_view_rows.hpp"

#include <gtest/gtest.h>

namespace teeward::dialogs::terminal {
namespace {

// Four lines in a view 10 cells wide: the second takes two rows, the others one.
const std::vector<std::wstring> lines{L"one", L"two words here", L"", L"four"};

TEST(TextViewRows, EachLineWrapsOverTheRowsItNeeds) {
    const WrappedText text = wrap_lines(lines, 10);
    EXPECT_EQ(text.rows, (std::vector<std::wstring>{L"one", L"two words", L"here", L"", L"four"}));
    EXPECT_EQ(text.first_row, (std::vector<std::size_t>{0, 1, 3, 4}));
}

TEST(TextViewRows, TheViewShowsItsRowsFromTheTopLinesFirstRow) {
    const WrappedText text = wrap_lines(lines, 10);
    const struct {
        int first;
        std::size_t rows;
        std::vector<std::wstring> shown;
    } cases[] = {
        {0, 2, {L"one", L"two words"}},
        {1, 2, {L"two words", L"here"}},
        {2, 3, {L"", L"four"}},  // the end: fewer rows than the view
        {0, 9, text.rows},      // shorter than the view
        {-3, 1, {L"one"}},
        {9, 2, {L"four"}},
    };
    for (const auto& c : cases) EXPECT_EQ(shown_rows(text, c.first, c.rows), c.shown) << c.first << " " << c.rows;
    EXPECT_TRUE(shown_rows(wrap_lines({}, 10), 0, 3).empty());
}

TEST(TextViewRows, ThePageIsTheLastLinesThatFitSoTheEndCanShow) {
    const WrappedText text = wrap_lines(lines, 10);
    const struct {
        std::size_t rows;
        int page;
    } cases[] = {
        {1, 1},  // even one row shows the last line
        {2, 2},  // "" and "four"
        {3, 2},  // the two-row line does not fit with them
        {4, 3},
        {5, 4},
        {9, 4},
    };
    for (const auto& c : cases) EXPECT_EQ(page_lines(text, c.rows), c.page) << c.rows;
    // With the model's last top line (the count of lines less the page) the last
    // row of the text shows.
    for (std::size_t rows = 1; rows <= 5; ++rows) {
        const int top = static_cast<int>(lines.size()) - page_lines(text, rows);
        EXPECT_EQ(shown_rows(text, top, rows).back(), L"four") << rows;
    }
}

}  // namespace
}  // namespace teeward::dialogs::terminal
