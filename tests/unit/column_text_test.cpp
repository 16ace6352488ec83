// Report lines laid out in columns, one character a cell, and the lists that take them.
#include "text/column_text.hpp"

#include <gtest/gtest.h>

#include <string>

#include "dialogs/column_heading.hpp"

namespace teeward::dialogs {
namespace {

// The long-form heading and two lines, as the program pads them: the net of the
// second carries the star of the season's lowest.
const std::string heading =
    "    Date      Score    Handicap     Net score    Course Rating    Course Slope     Index";
const std::string plain = "12/07/96      89             12               79               70.5                    "
                          "120.0            +11.6";
const std::string starred = "12/21/96      85             12               75*              70.5                    "
                            "120.0            +11.6";

TEST(ColumnText, HalfDigitsCountACharacterTwiceAndABlankOrAStarOnce) {
    EXPECT_EQ(text::half_digits(""), 0);
    EXPECT_EQ(text::half_digits("92"), 4);
    EXPECT_EQ(text::half_digits(" 92  "), 7);
    EXPECT_EQ(text::half_digits("75*"), 5);
}

TEST(ColumnText, FieldsStartAtTheirPlaceTimesTheScale) {
    const struct {
        std::string line;
        text::ColumnScale scale;
        std::string laid_out;
    } cases[] = {
        {"92       0", {0.5, 0, 0}, "92    0"},
        {"92       0", {1.0, 0, 0}, "92         0"},
        {"    Date", {0.5, 0, 0}, "  Date"},
        {"Net score    75", {1.0, 0, 0}, "Net score            75"},
        {"1 22", {0.25, 0, 0}, "1 22"},  // fields keep a blank between them
        {"ab  cd", {1.0, 4, 2}, "  ab    cd"},
        {"", {1.0, 0, 0}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(text::spread_columns(c.line, c.scale), c.laid_out) << c.line;
}

// Where each word of a line starts.
std::vector<std::size_t> starts(const std::string& line) {
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] != ' ' && (i == 0 || line[i - 1] == ' ')) out.push_back(i);
    }
    return out;
}

TEST(ColumnText, TheColumnsOfEveryLineLineUpUnderTheHeadingAtEveryScale) {
    for (const double scale : {0.5, 0.6, 0.72, 1.0}) {
        SCOPED_TRACE(scale);
        // The heading stands two cells left of the entries (the list's border and blank).
        const std::string h = text::spread_columns(heading, {scale, 0, 0});
        const std::string a = text::spread_columns(plain, {scale, 4, 2});
        const std::string b = text::spread_columns(starred, {scale, 4, 2});
        EXPECT_EQ(starts(a), starts(b));  // the star moves nothing after it
        const auto columns = starts(h);
        ASSERT_EQ(columns.size(), 10u);  // no two words run together
        EXPECT_EQ(columns[0], starts(a)[0] + 2);  // Date over the date
        EXPECT_NE(h.find("Net score"), std::string::npos);  // a blank within a field stays one
    }
}

TEST(ColumnHeading, AReportListHasTheStaticAboveItAsItsHeading) {
    DialogModel m;
    const Handle w = m.create_window(FrameKind::caption_only, "Player # 1: Ann", {20, 5, 600, 450});
    const Handle head = m.add_control(w, {.kind = ElementKind::static_text, .id = 601, .rect = {15, 8, 570, 17},
                                          .text = heading});
    const Handle list = m.add_control(w, {.kind = ElementKind::list, .id = 15001, .rect = {15, 30, 570, 370}});
    const Handle names = m.add_control(w, {.kind = ElementKind::list, .rect = {15, 30, 570, 370}, .sorted = true});
    const Handle prompt = m.add_control(w, {.kind = ElementKind::static_text, .rect = {40, 8, 320, 75},
                                            .align = Align::centred});
    const Handle other = m.add_control(w, {.kind = ElementKind::list, .rect = {40, 91, 320, 299}});
    EXPECT_EQ(column_heading(m, list), head);
    EXPECT_EQ(column_heading(m, names), 0);  // a sorted list holds names
    EXPECT_EQ(column_heading(m, other), 0);  // no heading of its width above it
    EXPECT_EQ(column_heading(m, prompt), 0);
}

}  // namespace
}  // namespace teeward::dialogs
