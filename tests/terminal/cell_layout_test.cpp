// The program's windows laid out in cells: readable and in order on an 80 x 24
// terminal, larger on a larger one.
#include "dialogs/terminal/cell_layout.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dialogs/terminal/display_text.hpp"

namespace teeward::dialogs::terminal {
namespace {

// Builds pixel descriptions of the program's windows and checks how lay_out and lay_out_message
// turn them into terminal cells. Small helpers make single controls, window builders combine them,
// and the tests feed the results to the layout for a given screen size. The outcome is compared by
// index, since control i of the window answers to rectangle i and text i of the cells. The order
// in which a builder adds its controls therefore matters to the tests that name an index. Later
// tests repeat the checks with message boxes and with names of the greatest length.
ControlShape text(int x, int y, int w, int h, const std::string& content) {
    return {{x, y, w, h}, Shape::text, 0, display_lines(content)};
}

// The third value is the least number of columns the button may get: its caption's width and two
// more. The arrangement test holds the layout to it.
ControlShape button(int x, int y, int w, int h, const std::string& caption) {
    return {{x, y, w, h}, Shape::button, static_cast<int>(caption_width(caption)) + 2, {}};
}

ControlShape edit(int x, int y, int w, int h) { return {{x, y, w, h}, Shape::edit, 0, {}}; }

// The least width follows the widest entry as one_line gives it, not its raw bytes, plus four
// columns. CLUB2 and GOLF give 5 + 4 = 9; with no entries the result is 4.
ControlShape list(Shape shape, int x, int y, int w, int h, const std::vector<std::string>& entries) {
    std::size_t widest_entry = 0;
    for (const auto& e : entries) widest_entry = std::max(widest_entry, one_line(e).size());
    return {{x, y, w, h}, shape, static_cast<int>(widest_entry) + 4, {}};
}

// The windows the program builds, with its own pixel numbers.
WindowShape title_box() {
    WindowShape w{{20, 5, 600, 120}, true, {}};
    const char* lines[] = {"Presenting", "", "Teeward", "Version 4.3"};
    // Line positions are reckoned in tenths of a pixel and cut to whole ones, which gives 8, 27,
    // 45 and 64. The gaps are thus 19, 18 and 19 pixels, and the even-column test asks that this
    // unevenness not reach the cells.
    for (int i = 1; i <= 4; ++i) w.controls.push_back(text(0, (187 * (i - 1) + 85) / 10, 600, 17, lines[i - 1]));
    w.controls.push_back(button(275, 90, 50, 25, "Ok"));
    return w;
}

// Stacks one button per caption, 45 pixels apart, below an optional heading. A heading becomes
// control 0 and moves the buttons to index 1 onwards, so tests that pick out the buttons must know
// whether there is one.
WindowShape menu(const std::vector<std::string>& captions, const std::string& heading) {
    std::size_t longest = 0;
    for (const auto& c : captions) longest = std::max(longest, c.size());
    const int n = static_cast<int>(captions.size());
    const int h = heading.empty() ? 0 : 15;
    // The height grows with the number of buttons: six with a heading give 45 * 6 + 15 + 50 = 335.
    // The last button then ends at 285 + 30 = 315, inside the window.
    WindowShape w{{200, 60, 300, 45 * n + h + 50}, true, {}};
    if (!heading.empty()) w.controls.push_back(text(5, 5, 290, 15, heading));
    // All buttons take the width of the longest caption, its ampersand counted. For the file menu
    // that is 31 characters, so 7 * 31 + 20 = 237 pixels, and the left edge falls at (300 - 237) /
    // 2 = 31.
    const int width = 7 * static_cast<int>(longest) + 20;
    for (int i = 1; i <= n; ++i) w.controls.push_back(button((300 - width) / 2, 45 * i + h, width, 30, captions[i - 1]));
    return w;
}

WindowShape main_menu() {
    return menu({"&Load new file", "File &Modification Menu", "&Player's Menu", "&Display player data",
                 "&See/reset lowest score", "E&xit program"},
                "Current file: \\TEEWRD\\GOLF");
}

WindowShape file_menu() {
    return menu({"Change course &rating and slope", "&Add player", "&Delete player", "&Correct a player's data",
                 "Change &page heading", "Change &handicap percentage", "E&xit to main menu"},
                "");
}

// The controls are always the prompt at 0, the edit field at 1 and Ok at 2, with Cancel at 3 only
// when asked for. The prompt is as wide as the window itself, so its scaled rectangle would touch
// the frame on both sides.
WindowShape input_box(const std::string& prompt, bool cancel) {
    WindowShape w{{150, 50, 400, 150}, true, {text(0, 8, 400, 70, prompt), edit(10, 86, 380, 24)}};
    // Ok alone is centred: 175 pixels lie on either side of its 50. With Cancel the pair stands at
    // 100 and 250, leaving 100 pixels at each end.
    w.controls.push_back(button(cancel ? 100 : 175, 120, 50, 24, "Ok"));
    if (cancel) w.controls.push_back(button(250, 120, 50, 24, "Cancel"));
    return w;
}

// The buttons come before the list here although the list stands to their left, so the order of
// the controls is not their order on the screen. Ok ends at pixel 32, just where Cancel begins:
// they touch without overlapping.
WindowShape chooser() {
    return {{150, 100, 320, 200},
            true,
            {button(240, 8, 64, 24, "&Ok"), button(240, 32, 64, 24, "&Cancel"),
             list(Shape::combo, 8, 8, 224, 184, {"CLUB2", "GOLF"})}};
}

// The second text runs to pixel 66 + 50 = 116 in a window 100 pixels high. In cells both texts
// must still lie inside the client area.
WindowShape please_wait() {
    return {{150, 50, 200, 100}, true,
            {text(0, 8, 200, 50, "Saving data to disk."), text(0, 66, 200, 50, "Please Wait.")}};
}

// The list must stay control 1, because windows_with_long_names replaces it by that index. This
// window also has its second value false, the one here that does, so it exercises the other
// frame_top.
WindowShape player_selection() {
    return {{70, 5, 400, 440},
            false,
            {text(0, 8, 400, 75,
                  "Displaying data on player scores\rSelect name of player.\rSelect *** ALL *** for all players."),
             list(Shape::list, 40, 91, 320, 299, {"*** ALL ***", "Ann", "Bob"}), button(116, 402, 50, 25, "&Ok"),
             button(233, 402, 50, 25, "&Cancel")}};
}

WindowShape players_menu() {
    WindowShape w{{20, 5, 600, 182}, true, {}};
    for (int n = 1; n <= 4; ++n) {
        w.controls.push_back(text(0, (80 + 187 * (n - 1) + 5) / 10, 600, 17,
                                  "Lowest gross score this season= 85, earned by Ann"));
    }
    w.controls.push_back(button(96, 152, 120, 25, "&See Scores"));
    w.controls.push_back(button(240, 152, 120, 25, "&Add Score"));
    w.controls.push_back(button(384, 152, 120, 25, "&Quit"));
    return w;
}

const char* const game_line = "       1                    11/02/96         92              70.5                          120";

// The last text ends at 283 + 17 = 300, exactly the window's height, and stands below a row of
// four buttons. That leaves the layout no spare pixels at the bottom, and the buttons' shadows
// must still clear the text.
WindowShape correction_data_type() {
    return {{20, 5, 600, 300},
            true,
            {text(15, 8, 570, 17,
                  "Game Number       Date            Score      Course Rating         Course Slope"),
             list(Shape::list, 15, 30, 570, 220, {game_line, game_line}), button(30, 253, 120, 25, "&Date"),
             button(174, 253, 120, 25, "&Score"), button(318, 253, 120, 25, "&Course Specs"),
             button(462, 253, 120, 25, "&Cancel"), text(15, 283, 570, 17, "Select data type to change.")}};
}

const char* const long_form_entry =
    "12/07/96      89             12               79               70.5                    120.0            +11.6";

// At 450 pixels this is the tallest of the windows, and its list takes 370 of them. The tests on
// shrinking and widening use the list as control 1.
WindowShape long_form() {
    return {{20, 5, 600, 450},
            true,
            {text(15, 8, 570, 17,
                  "    Date      Score    Handicap     Net score    Course Rating    Course Slope     Index"),
             list(Shape::list, 15, 30, 570, 370, {long_form_entry}), button(160, 408, 120, 25, "&Ok"),
             button(320, 408, 120, 25, "&Cancel")}};
}

struct Case {
    const char* name;
    WindowShape window;
};

// Builds the whole set anew at each call, so no test sees another's changes. The name beside each
// window is what a failure prints through SCOPED_TRACE.
std::vector<Case> program_windows() {
    return {{"title box", title_box()},
            {"main menu", main_menu()},
            {"file modification menu", file_menu()},
            {"input box", input_box("Percentage of handicap to take from gross score to get net score?", false)},
            {"input box with five lines",
             input_box("Input scores for Ann in order (first scores first).\rPress ENTER with no input or Click on "
                       "Cancel when finished.\rPlayer's score number 1?",
                       true)},
            {"data file chooser", chooser()},
            {"please-wait notice", please_wait()},
            {"player selection list", player_selection()},
            {"player's menu", players_menu()},
            {"correction, data type", correction_data_type()},
            {"long-form report", long_form()}};
}

const ScreenSize screens[] = {{80, 24}, {120, 40}};

bool has_shadow(Shape shape) { return shape == Shape::button || shape == Shape::edit; }

// The cells a control covers, its shadow included.
CellRect footprint(const ControlShape& shape, CellRect r) {
    if (has_shadow(shape.shape)) {
        ++r.cols;
        ++r.rows;
    }
    return r;
}

// Rectangles are half open: one at column 0 with 5 columns and one at column 5 do not overlap,
// since 5 < 5 is false. Both directions must overlap for a true result.
bool overlap(const CellRect& a, const CellRect& b) {
    return a.col < b.col + b.cols && b.col < a.col + a.cols && a.row < b.row + b.rows && b.row < a.row + a.rows;
}

// Works along one axis only. Shared x ranges decide whether two controls have an above and a below
// to keep, shared y ranges whether they have a left and a right.
bool pixels_overlap(int a, int a_length, int b, int b_length) { return a < b + b_length && b < a + a_length; }

// Joins the lines and drops the blanks, so two texts compare equal when they have the same
// characters in the same order, however they were wrapped. The cast keeps one byte of each
// character, enough for the ASCII texts used here.
std::string without_blanks(const std::vector<std::wstring>& lines) {
    std::string out;
    for (const auto& line : lines) {
        for (wchar_t c : line) {
            if (c != L' ') out.push_back(static_cast<char>(c));
        }
    }
    return out;
}

TEST(CellLayout, ProgramWindowsFitShowEverythingAndKeepTheirArrangement) {
    for (const ScreenSize screen : screens) {
        for (const auto& [name, window] : program_windows()) {
            SCOPED_TRACE(std::string(name) + " on " + std::to_string(screen.cols) + "x" + std::to_string(screen.rows));
            const WindowCells cells = lay_out(window, screen);
            const int client_cols = cells.outer.cols - 2 * frame_side;
            // The top of the frame depends on whether the window has a title bar, the bottom does
            // not. Control positions are measured inside the frame, so these sizes and not the
            // outer ones are their limits.
            const int client_rows = cells.outer.rows - frame_top(window.title_bar) - frame_bottom;
            EXPECT_GE(cells.outer.col, 0);
            EXPECT_GE(cells.outer.row, 0);
            EXPECT_LE(cells.outer.col + cells.outer.cols, screen.cols);
            EXPECT_LE(cells.outer.row + cells.outer.rows, screen.rows);
            // This has to stop the test on failure, since the loop below reads cells.controls with
            // the window's own indexes.
            ASSERT_EQ(cells.controls.size(), window.controls.size());
            for (std::size_t i = 0; i < window.controls.size(); ++i) {
                const ControlShape& shape = window.controls[i];
                const CellRect r = footprint(shape, cells.controls[i]);
                EXPECT_LE(r.col + r.cols, client_cols) << "control " << i;
                EXPECT_LE(r.row + r.rows, client_rows) << "control " << i;
                if (shape.shape == Shape::text) {
                    const auto& lines = cells.text_lines[i];
                    // Three things together show that a text is whole: its lines fit the height,
                    // the widest fits the width, and no character was lost in wrapping.
                    EXPECT_LE(static_cast<int>(lines.size()), cells.controls[i].rows) << "control " << i;
                    EXPECT_LE(static_cast<int>(widest(lines)), cells.controls[i].cols) << "control " << i;
                    EXPECT_EQ(without_blanks(lines), without_blanks(shape.lines)) << "control " << i;
                } else {
                    EXPECT_GE(cells.controls[i].cols, shape.content_cols) << "control " << i;
                }
                // Comparing with earlier controls only takes each pair once. Either of the two may
                // be the upper or the left one, so both directions are tried below.
                for (std::size_t j = 0; j < i; ++j) {
                    const ControlShape& other = window.controls[j];
                    const CellRect o = footprint(other, cells.controls[j]);
                    EXPECT_FALSE(overlap(r, o)) << "controls " << j << " and " << i;
                    const PixelRect& p = shape.pixels;
                    const PixelRect& q = other.pixels;
                    // What stands above (left of) another on the program's screen
                    // stands above (left of) it on the terminal.
                    if (pixels_overlap(p.x, p.w, q.x, q.w)) {
                        // Touching edges count as above: Ok of the chooser ends at 32 and Cancel
                        // starts at 32. The footprints are compared, so the upper control's shadow
                        // must also end before the lower one starts.
                        if (q.y + q.h <= p.y) {
                            EXPECT_LE(o.row + o.rows, r.row) << "controls " << j << " and " << i;
                        }
                        if (p.y + p.h <= q.y) {
                            EXPECT_LE(r.row + r.rows, o.row) << "controls " << j << " and " << i;
                        }
                    }
                    if (pixels_overlap(p.y, p.h, q.y, q.h)) {
                        if (q.x + q.w <= p.x) {
                            EXPECT_LE(o.col + o.cols, r.col) << "controls " << j << " and " << i;
                        }
                        // The chooser's list comes through here: it ends at pixel 8 + 224 = 232,
                        // left of the buttons at 240, though it is listed after them.
                        if (p.x + p.w <= q.x) {
                            EXPECT_LE(r.col + r.cols, o.col) << "controls " << j << " and " << i;
                        }
                    }
                }
            }
        }
    }
}

// Both sizes must grow strictly, for the small notices as well as the long lists. A layout that
// merely centred the same box on a larger screen would fail.
TEST(CellLayout, LargerTerminalsGetLargerWindows) {
    for (const auto& [name, window] : program_windows()) {
        SCOPED_TRACE(name);
        const WindowCells small = lay_out(window, {80, 24});
        const WindowCells large = lay_out(window, {120, 40});
        EXPECT_GT(large.outer.cols, small.outer.cols);
        EXPECT_GT(large.outer.rows, small.outer.rows);
    }
}

// Rows of controls that stand in one evenly spaced column.
struct ColumnCase {
    const char* name;
    WindowShape window;
    std::size_t first, count;  // the column's controls
    ScreenSize screen;
    int step;  // rows from one to the next
};

TEST(CellLayout, EvenlySpacedColumnsStayEven) {
    // The index of the first control skips a heading: the main menu starts at 1, the file menu at
    // 0. A step of 2 leaves a button one row and its shadow the other, so the file menu's seven
    // buttons take 14 rows.
    const ColumnCase cases[] = {
        {"title lines", title_box(), 0, 4, {80, 24}, 1},
        {"title lines", title_box(), 0, 4, {120, 40}, 2},
        {"main menu buttons", main_menu(), 1, 6, {80, 24}, 2},
        {"file menu buttons", file_menu(), 0, 7, {80, 24}, 2},
        {"file menu buttons", file_menu(), 0, 7, {120, 40}, 4},
        {"player's menu lines", players_menu(), 0, 4, {80, 24}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.screen.rows) + " rows");
        const WindowCells cells = lay_out(c.window, c.screen);
        for (std::size_t k = 1; k < c.count; ++k) {
            EXPECT_EQ(cells.controls[c.first + k].row - cells.controls[c.first + k - 1].row, c.step);
        }
    }
}

// Comparing everything with the first control works because the file menu has no heading, which
// leaves only buttons. The last check uses the longest caption, which sets the width for them all.
TEST(CellLayout, ButtonsOfOneColumnShareTheirWidth) {
    const WindowCells cells = lay_out(file_menu(), {80, 24});
    for (const auto& r : cells.controls) {
        EXPECT_EQ(r.col, cells.controls.front().col);
        EXPECT_EQ(r.cols, cells.controls.front().cols);
    }
    EXPECT_GE(cells.controls.front().cols, static_cast<int>(caption_width("Change course &rating and slope")) + 2);
}

TEST(CellLayout, AWindowTallerThanTheScreenShrinksItsListToFit) {
    const WindowCells cells = lay_out(long_form(), {80, 24});
    // The window's lower edge must fall exactly on the last row, so the height is used up before
    // the list gives way.
    EXPECT_EQ(cells.outer.row + cells.outer.rows, 24);
    EXPECT_GE(cells.controls[1].rows, 10);  // a list still worth reading
}

TEST(CellLayout, AListWidensToItsWidestEntryButNotPastTheScreen) {
    const int entry_cols = static_cast<int>(one_line(long_form_entry).size());
    const WindowCells wide = lay_out(long_form(), {80, 24});
    EXPECT_GE(wide.controls[1].cols, entry_cols + 4);
    // At 60 columns the entry with its four extra columns no longer fits. The list must then be
    // narrower than its content asks, and the window must stay on the screen.
    const WindowCells narrow = lay_out(long_form(), {60, 24});
    EXPECT_LE(narrow.outer.cols, 60);
    EXPECT_LT(narrow.controls[1].cols, entry_cols + 4);
}

TEST(CellLayout, AWrappedPromptPushesTheEditFieldDown) {
    const WindowShape window = input_box(
        "Input scores for Ann in order (first scores first).\rPress ENTER with no input or Click on Cancel when "
        "finished.\rPlayer's score number 1?",
        true);
    const WindowCells cells = lay_out(window, {80, 24});
    // The prompt has three lines of its own, so more than three means at least one was wrapped.
    // Without that the next check would prove nothing about pushing the field down.
    ASSERT_GT(cells.text_lines[0].size(), 3u);  // the long lines wrapped
    EXPECT_GE(cells.controls[1].row, cells.controls[0].row + static_cast<int>(cells.text_lines[0].size()));
    EXPECT_EQ(cells.controls[2].row, cells.controls[3].row);  // Ok and Cancel on one row
}

// The model's layout (tests/unit/message_layout_test.cpp) in the terminal's cells.
TEST(MessageCells, TextWrapsButtonsCentreAndTheBoxFits) {
    // The run of 300 letters has no blank to break at, so it must be split inside the word. Even
    // 120 columns need three lines for it, and the question after the carriage return adds one
    // more.
    const MessageShape shape{std::string(300, 'x') + "\rDo you want to reset low scores?", "",
                             style::question + style::yes_no};
    for (const ScreenSize screen : screens) {
        SCOPED_TRACE(screen.cols);
        const MessageCells cells = lay_out_message(shape, screen);
        EXPECT_LE(cells.outer.col + cells.outer.cols, screen.cols);
        EXPECT_LE(cells.outer.row + cells.outer.rows, screen.rows);
        EXPECT_GT(cells.text_lines.size(), 2u);
        EXPECT_EQ(cells.text_lines.back(), L"Do you want to reset low scores?");
        EXPECT_LE(static_cast<int>(widest(cells.text_lines)), cells.text.cols);
        EXPECT_GE(cells.text.col, cells.icon.col + cells.icon.cols);
        ASSERT_EQ(cells.buttons.size(), 2u);
        const int client_cols = cells.outer.cols - 2 * frame_side;
        const int left = cells.buttons[0].col;
        // The extra 1 is the right button's shadow, counted as part of the row. An odd number of
        // spare cells cannot be halved, say 7 into 3 and 4, so a difference of one is allowed.
        const int right = client_cols - (cells.buttons[1].col + cells.buttons[1].cols + 1);
        EXPECT_LE(std::abs(left - right), 1);
        EXPECT_GT(cells.buttons[0].row, cells.text.row + cells.text.rows - 1);
    }
}

// Blanks run at half width in the terminal, and the lines wrap as they are drawn.
TEST(MessageCells, LinesAreAsWideAsTheTerminalDrawsThem) {
    // Drawn in full the line would be 15 + 80 = 95 columns and would have to wrap. With each run
    // of 40 blanks drawn as 20 it is 55 and stays on one line, so measuring must follow the
    // drawing.
    const MessageShape shape{"81:81" + std::string(40, ' ') + "82:82" + std::string(40, ' ') + "83:83", "",
                             style::no_icon + style::ok};
    const MessageCells cells = lay_out_message(shape, {80, 24});
    ASSERT_EQ(cells.text_lines.size(), 1u);
    EXPECT_EQ(cells.text_lines[0], L"81:81" + std::wstring(20, L' ') + L"82:82" + std::wstring(20, L' ') + L"83:83");
}

TEST(MessageCells, AMessageTallerThanTheScreenShowsAPageFromItsFirstLine) {
    std::string text;
    // The carriage return after the last line opens an empty one, so 60 numbered lines count as
    // 61.
    for (int i = 0; i < 60; ++i) text += "line " + std::to_string(i) + "\r";
    for (const int first : {0, 10, 100}) {
        const MessageCells cells = lay_out_message({text, "", style::no_icon + style::ok, first}, {80, 24});
        EXPECT_LE(cells.outer.row + cells.outer.rows, 24);
        EXPECT_EQ(cells.line_count, 61);
        EXPECT_EQ(static_cast<int>(cells.text_lines.size()), cells.text.rows);
        // A start too far down is drawn back until the last page is full: with 18 rows, 100
        // becomes 61 - 18 = 43. A start of 10 stays, because a page of at most 24 rows still fits
        // after it.
        const int shown_first = std::min(first, 61 - cells.text.rows);
        EXPECT_EQ(cells.text_lines.front(), L"line " + std::to_wstring(shown_first));
    }
}

// ---------------------------------------------------------------- long names

const std::string long_name = "Bartholomew Fitzgerald-Ramsey1";  // 30 characters, the most a name takes
// Must stay below long_name, since strings in one source file are constructed in the order they
// are defined. It comes to 88 characters, more than an 80-column box can show in its title.
const std::string long_header =
    "Player # 1: " + long_name + " Current Index=10.8 Handicap (at slope 120)=11";

std::vector<Case> windows_with_long_names() {
    WindowShape menu{{20, 5, 600, 182}, true, {}};
    for (int n = 1; n <= 4; ++n) {
        // The sentence is 46 characters and the name 30, so the line needs 76 columns and leaves
        // four of the 80 for the frame and any margin.
        menu.controls.push_back(text(0, (80 + 187 * (n - 1) + 5) / 10, 600, 17,
                                     "Lowest gross score this season= 85, earned by " + long_name));
    }
    menu.controls.push_back(button(96, 152, 120, 25, "&See Scores"));
    menu.controls.push_back(button(240, 152, 120, 25, "&Add Score"));
    menu.controls.push_back(button(384, 152, 120, 25, "&Quit"));
    WindowShape selection = player_selection();
    // The second name is one character longer than a name may be, so the list asks for 31 + 4 = 35
    // columns.
    selection.controls[1] = list(Shape::list, 40, 91, 320, 299, {"*** ALL ***", long_name, long_name + "x"});
    return {{"player's menu", menu},
            {"player selection list", selection},
            {"score question", input_box("Player: " + long_name + "\rWhat is your score for this game? ", false)},
            {"handicap question",
             input_box("Player: " + long_name + "\rYour handicap for this game is 11\rDate of game?", false)}};
}

TEST(LongNames, EveryWindowFitsEightyByTwentyFour) {
    for (const ScreenSize screen : screens) {
        for (const auto& [name, window] : windows_with_long_names()) {
            SCOPED_TRACE(std::string(name) + " on " + std::to_string(screen.cols) + "x" + std::to_string(screen.rows));
            const WindowCells cells = lay_out(window, screen);
            EXPECT_GE(cells.outer.col, 0);
            EXPECT_LE(cells.outer.col + cells.outer.cols, screen.cols);
            EXPECT_LE(cells.outer.row + cells.outer.rows, screen.rows);
            for (std::size_t i = 0; i < window.controls.size(); ++i) {
                if (window.controls[i].shape != Shape::text) continue;
                EXPECT_EQ(without_blanks(cells.text_lines[i]), without_blanks(window.controls[i].lines));
            }
        }
    }
}

TEST(LongNames, AMessageBoxWithALongCaptionFitsAndItsTitleKeepsItsNumbers) {
    const MessageShape shape{" 81:81     82:82     83:83     84:84     85:85     86:76*    87:77", long_header,
                             style::no_icon + style::ok_cancel};
    for (const ScreenSize screen : screens) {
        SCOPED_TRACE(screen.cols);
        const MessageCells cells = lay_out_message(shape, screen);
        EXPECT_LE(cells.outer.col + cells.outer.cols, screen.cols);
        // Two columns of the box's width are kept from the title. The start of the name and the
        // handicap at the end must both survive, so any shortening has to fall between them.
        const std::wstring title = fit_title(one_line(long_header), static_cast<std::size_t>(cells.outer.cols - 2));
        EXPECT_LE(static_cast<int>(title.size()), cells.outer.cols - 2);
        EXPECT_NE(title.find(L"Player # 1: Bartholom"), std::wstring::npos) << std::string(title.begin(), title.end());
        EXPECT_NE(title.find(L"Handicap (at slope 120)=11"), std::wstring::npos);
    }
}

// A prompt of 120 unbroken letters fills whatever width it is given, on either screen. It must
// still leave one column free at each side of the client area, and its lines must wrap to that
// narrower width.
TEST(CellLayout, APromptAsWideAsItsWindowKeepsACellFromTheFrame) {
    for (const ScreenSize screen : screens) {
        const WindowShape window = input_box(std::string(120, 'x'), true);
        const WindowCells cells = lay_out(window, screen);
        const int client_cols = cells.outer.cols - 2 * frame_side;
        EXPECT_GE(cells.controls[0].col, 1);
        EXPECT_LE(cells.controls[0].col + cells.controls[0].cols, client_cols - 1);
        EXPECT_LE(static_cast<int>(widest(cells.text_lines[0])), cells.controls[0].cols);
    }
}

}  // namespace
}  // namespace teeward::dialogs::terminal
