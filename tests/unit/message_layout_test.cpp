// The message box's layout every service draws: the whole text, wrapped at blanks,
// in a box that fits the screen and grows with the text.
#include "dialogs/message_layout.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace teeward::dialogs;

// Texts of many shapes are laid out for five sets of measures, two in pixels and three in
// character cells, and the boxes are checked mostly by how their parts relate, not by fixed
// positions. The helpers first build the texts and the measures, which the tests then combine.
// Where lines break is checked apart, in a table, because the comparison of whole texts leaves out
// blanks and line ends. The last tests take the limits: a text taller than the screen and a
// caption wider than it.
const std::string name38 = "Maximiliana Bartholomew-Fitzgerald Jr.";  // 38 characters
const std::string name30 = "Bartholomew Fitzgerald-Ramsey1";

// Lines end in CR alone, and the question at the end has no line end, so it must come out as the
// last line and not be followed by an empty one.
std::string low_scores(const std::string& name, bool today) {
    std::string text = "Lowest gross score this season is 85\rearned by " + name +
                       "\rLowest net score this season is 75\rearned by " + name + "\r";
    if (today) {
        text += "Lowest gross score today is 85\rearned by " + name + "\rLowest net score today is 75\rearned by " +
                name + "\r";
    }
    return text + "Do you want to reset low scores?";
}

struct Case {
    const char* what;
    std::string text;
    MessageStyle style;
};

std::vector<Case> long_texts() {
    return {
        {"lows of a 38-character name", low_scores(name38, true), style::question + style::yes_no},
        {"lows of a 30-character name", low_scores(name30, false), style::question + style::yes_no},
        {"names sorted", "Do you want names sorted alphabetically?", style::question + style::yes_no},
        {"short form", "Do you want the short form?", style::question + style::yes_no},
        {"hard copy", "Do you want hard copy?", style::question + style::yes_no},
        {"printer", "Prepare printer, then press ENTER.", style::no_icon + style::ok_cancel},
        {"slots", "All 20 slots in use. Cannot add new player.", style::exclamation + style::ok},
        {"delete", "Delete " + name38 + "?", style::question + style::yes_no},
        {"no scores", "No scores for player # 12: " + name38, style::no_icon + style::ok},
        {"one long line",
         "Device not ready. The print queue refused the job: lpr: Error - The printer or class does not "
         "exist, and no default destination is set. Fix it and press ENTER.",
         style::exclamation + style::ok},
        {"a word longer than a line", std::string(120, 'x') + " end", style::exclamation + style::ok},
        {"blank lines and CR LF", "first\r\n\r\nthird\n\nfifth", style::no_icon + style::ok},
    };
}

// A text's characters in order, without its blanks and line ends: what no wrapping
// may lose (where lines break is the wrap table's).
std::string characters(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c != ' ' && c != '\r' && c != '\n') out.push_back(c);
    }
    return out;
}

// The lines are joined with nothing between them, so a word cut over two lines still equals the
// uncut word, while a lost, doubled or misplaced character shows.
std::string characters(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) out += characters(line);
    return out;
}

// x + w is the first position past the rectangle, so a right edge equal to w is still inside; the
// same holds for the bottom.
bool inside(const Rect& r, int w, int h) { return r.x >= 0 && r.y >= 0 && r.x + r.w <= w && r.y + r.h <= h; }

struct Units {
    const char* what;
    MessageMeasures measures;
};

// A proportional font: capitals and "m" and "w" wider than the rest.
int proportional(std::string_view line) {
    int w = 0;
    // The whole condition before the "?" picks the width, so "Am" is 22 wide and "ab" 14. Two
    // lines of equal length can thus differ in width, which counting characters would miss.
    for (const char c : line) w += (c >= 'A' && c <= 'Z') || c == 'm' || c == 'w' ? 11 : 7;
    return w;
}

std::vector<Units> units() {
    MessageMeasures display = pixel_measures(1024, 768);
    display.width_of = proportional;
    return {{"pixels", pixel_measures()},
            {"display", display},
            {"80 x 24", cell_measures(80, 24)},
            {"132 x 43", cell_measures(132, 43)},
            {"50 x 30", cell_measures(50, 30)}};
}

// Measures with a width_of of their own are asked for the width; for the others each character
// counts char_w.
int width(const MessageMeasures& m, std::string_view line) {
    return m.width_of ? m.width_of(line) : static_cast<int>(line.size()) * m.char_w;
}

TEST(MessageLayout, EveryTextShowsWholeInABoxOnTheScreen) {
    for (const auto& u : units()) {
        for (const auto& c : long_texts()) {
            SCOPED_TRACE(std::string(u.what) + ": " + c.what);
            const MessageMeasures& m = u.measures;
            const MessageLayout l = lay_out_message_box(c.text, "", c.style, m);
            EXPECT_EQ(characters(l.lines), characters(c.text));
            EXPECT_FALSE(l.scrolls());
            // The text area is a whole number of lines high, so no line is cut through at its
            // lower edge.
            EXPECT_EQ(l.text.h, l.shown_lines * m.line_h);
            for (const auto& line : l.lines) EXPECT_LE(width(m, line), l.text.w) << line;
            EXPECT_TRUE(inside(l.text, l.w, l.h));
            // The box's w and h leave out the frame, so its sides, top and bottom are added before
            // comparing with the screen.
            EXPECT_LE(l.x + l.w + m.frame_w, m.screen_w);
            EXPECT_LE(l.y + l.h + m.frame_top + m.frame_bottom, m.screen_h);
            // Without this stop, a layout with no buttons would pass, as the loop below would
            // check nothing.
            ASSERT_FALSE(l.buttons.empty());
            for (std::size_t i = 0; i < l.buttons.size(); ++i) {
                const Rect& b = l.buttons[i];
                // A button's shadow falls to its right and below it, so it widens the space the
                // button needs but leaves x and y alone. The next button must start beyond the
                // shadow as well.
                EXPECT_TRUE(inside({b.x, b.y, b.w + m.button_shadow_w, b.h + m.button_shadow_h}, l.w, l.h));
                EXPECT_GE(b.y, l.text.y + l.text.h);
                if (i > 0) {
                    EXPECT_GE(b.x, l.buttons[i - 1].x + l.buttons[i - 1].w + m.button_shadow_w);
                }
            }
            if (l.icon.w > 0) {
                EXPECT_LE(l.icon.x + l.icon.w, l.text.x);
            }
        }
    }
}

TEST(MessageLayout, TheQuestionOfTheLowScoresIsItsLastLine) {
    for (const auto& u : units()) {
        SCOPED_TRACE(u.what);
        const MessageLayout l = lay_out_message_box(low_scores(name38, true), "", style::question + style::yes_no,
                                                    u.measures);
        // Four records of two lines and the question make nine lines; narrow measures may wrap
        // some of them, so nine is the least. The assertion also keeps back() from being called on
        // an empty list.
        ASSERT_GE(l.lines.size(), 9u);
        EXPECT_EQ(l.lines.back(), "Do you want to reset low scores?");
        EXPECT_EQ(l.shown_lines, static_cast<int>(l.lines.size()));
    }
}

TEST(MessageLayout, LinesBreakAtBlanksAndAWordTooLongIsCut) {
    // With one unit for each character, the widths in the table are plain character counts.
    const auto by_char = [](std::string_view s) { return static_cast<int>(s.size()); };
    struct Wrap {
        std::string text;
        int width;
        std::vector<std::string> lines;
    };
    // In the first row "Do you want names" takes 17 of 20, and "sorted" would make it 24, so it
    // starts a new line. In the third a word of ten is cut into 4, 4 and 2, and "klm" does not fit
    // after "ij". Blanks at a break vanish, even two of them, but a leading blank stays. CR LF
    // counts as one line end, a line end at the close leaves an empty last line, and an empty text
    // still gives one line.
    const std::vector<Wrap> table = {
        {"Do you want names sorted alphabetically?", 20, {"Do you want names", "sorted", "alphabetically?"}},
        {"earned by " + name38, 30, {"earned by Maximiliana", "Bartholomew-Fitzgerald Jr."}},
        {"abcdefghij klm", 4, {"abcd", "efgh", "ij", "klm"}},
        {"two  blanks  between", 7, {"two", "blanks", "between"}},
        {" lead kept", 20, {" lead kept"}},
        {"a\rb\r\nc\nd\r", 5, {"a", "b", "c", "d", ""}},
        {"", 5, {""}},
    };
    for (const auto& w : table) {
        SCOPED_TRACE(w.text);
        EXPECT_EQ(wrap_message(w.text, w.width, by_char), w.lines);
    }
}

TEST(MessageLayout, ABoxGrowsWithItsTextAndStaysCentred) {
    const MessageMeasures m = pixel_measures();
    const MessageLayout one = lay_out_message_box("Do you want hard copy?", "", style::question + style::yes_no, m);
    const MessageLayout many = lay_out_message_box(low_scores(name30, true), "", style::question + style::yes_no, m);
    EXPECT_EQ(one.lines.size(), 1u);
    // The taller of text and icon decides the height: the icon in the first box, the text in the
    // second. The rest of the height is the same in both and drops out of the difference checked
    // below.
    EXPECT_GT(many.h, one.h);
    // The one line is no taller than the icon beside it.
    EXPECT_EQ(many.h - one.h, many.text.h - one.icon.h);
    // The frame is not counted in the centring, and an odd remainder is rounded down.
    EXPECT_EQ(one.x, (m.screen_w - one.w) / 2);
}

TEST(MessageLayout, ATextTallerThanTheScreenScrollsInABoxThatFits) {
    std::string text;
    for (int i = 1; i <= 60; ++i) text += "line " + std::to_string(i) + "\r";
    for (const auto& u : units()) {
        SCOPED_TRACE(u.what);
        const MessageMeasures& m = u.measures;
        const MessageLayout l = lay_out_message_box(text, "", style::no_icon + style::ok, m);
        // The sixty lines each end in CR, and the last CR opens an empty line, which makes 61.
        EXPECT_EQ(l.lines.size(), 61u);
        EXPECT_TRUE(l.scrolls());
        // However small the screen, at least one line must show, or there would be nothing to
        // scroll.
        EXPECT_GT(l.shown_lines, 0);
        EXPECT_LE(l.y + l.h + m.frame_top + m.frame_bottom, m.screen_h);
        EXPECT_EQ(l.text.h, l.shown_lines * m.line_h);
    }
}

TEST(MessageLayout, ALongCaptionWidensTheTerminalBoxAsFarAsTheScreen) {
    const std::string caption(200, 'c');
    const MessageMeasures m = cell_measures(80, 24);
    const MessageLayout l = lay_out_message_box("short", caption, style::no_icon + style::ok, m);
    // The caption of 200 would need far more than 80 columns, so the box stops where it and its
    // frame fill the screen exactly.
    EXPECT_EQ(l.w + m.frame_w, 80);
    const MessageLayout fitting = lay_out_message_box("short", "Player report", style::no_icon + style::ok, m);
    // "Player report" has 13 characters, more than the text "short", so here the caption and its
    // padding set the width.
    EXPECT_EQ(fitting.w, 13 + m.caption_pad);
}

}  // namespace
