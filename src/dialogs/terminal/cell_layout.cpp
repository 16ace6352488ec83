/*
 * Turns the pixel rectangles of a window or a message box into terminal cells. For a window,
 * lay_out settles the columns first, because the width a text gets decides how many lines it wraps
 * to and so how many rows it needs. across and down each scale the controls, enforce least sizes
 * and push a control past those before it, shadows included. lay_out then grows the client area
 * around the result, adds the frame and places the window on the screen. A message box is laid out
 * by lay_out_message_box with measures in cells.
 */
#include "dialogs/terminal/cell_layout.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "dialogs/message_layout.hpp"
#include "dialogs/terminal/display_text.hpp"

namespace teeward::dialogs::terminal {
namespace {

// Halves go up for negative values too: 2.5 gives 3 and -1.5 gives -1.
int round_half_up(double value) { return static_cast<int>(std::floor(value + 0.5)); }

// One control along one axis: where it starts, its length and the shadow after it.
struct Extent {
    int start = 0;
    int length = 0;
    int shadow = 0;
    // The end is exclusive and counts the shadow: a button at 0 with length 5 ends at 6, and a
    // neighbour starting at 6 does not overlap it.
    int end() const { return start + length + shadow; }
    bool overlaps(const Extent& other) const {
        return start < other.end() && other.start < end();
    }
};

bool has_shadow(Shape shape) { return shape == Shape::button || shape == Shape::edit; }

int min_cols(const ControlShape& control) {
    switch (control.shape) {
        case Shape::text: return 1;
        case Shape::button: return std::max(control.content_cols, 1);
        case Shape::edit: return 3;
        case Shape::list:
        case Shape::combo: return std::max(control.content_cols, 5);
    }
    return 1;
}

// Works on pixels, unlike Extent::overlaps. A length of 0 counts as 1, so that a control without a
// height still meets its neighbours.
bool overlap(int a_start, int a_length, int b_start, int b_length) {
    return a_start < b_start + std::max(b_length, 1) && b_start < a_start + std::max(a_length, 1);
}

// The controls in the order of their pixel position along an axis.
template <typename Position>
std::vector<std::size_t> order_by(const WindowShape& window, Position position) {
    // Indexes are sorted instead of the controls, so results can be stored in the window's own
    // order; the stable sort keeps that order among equal positions.
    std::vector<std::size_t> order(window.controls.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return position(window.controls[a].pixels) < position(window.controls[b].pixels);
    });
    return order;
}

bool same_column(const ControlShape& a, const ControlShape& b) {
    return a.shape == b.shape && a.pixels.x == b.pixels.x && a.pixels.w == b.pixels.w;
}

// The cells across a control needs; buttons of one column (a menu) widen together.
int needed_cols(const WindowShape& window, std::size_t i) {
    int cols = min_cols(window.controls[i]);
    if (window.controls[i].shape != Shape::button) return cols;
    for (const auto& other : window.controls) {
        if (same_column(other, window.controls[i])) cols = std::max(cols, min_cols(other));
    }
    return cols;
}

// The distance between the controls of the longest evenly spaced column of three
// or more buttons or texts (a menu, the lines of the title box), or 0. Such a column
// is drawn with the same whole number of rows from one control to the next.
double column_pitch(const WindowShape& window, int& rows_each) {
    double best_pitch = 0;
    std::size_t best_count = 0;
    for (const auto& first : window.controls) {
        if (first.shape != Shape::button && first.shape != Shape::text) continue;
        std::vector<int> ys;
        for (const auto& other : window.controls) {
            if (same_column(other, first)) ys.push_back(other.pixels.y);
        }
        std::sort(ys.begin(), ys.end());
        // Only a longer column replaces the best one, so of two equally long the first found
        // stays.
        if (ys.size() < 3 || ys.size() <= best_count) continue;
        const auto [low, high] = std::minmax_element(ys.begin(), ys.end());
        int smallest = *high - *low;
        int largest = 0;
        for (std::size_t k = 1; k < ys.size(); ++k) {
            smallest = std::min(smallest, ys[k] - ys[k - 1]);
            largest = std::max(largest, ys[k] - ys[k - 1]);
        }
        // Pixels 10, 34, 59, 83 have gaps of 24, 25 and 24, so they count as even with a pitch of
        // 73 / 3 = 24.33. Two controls at the same y give a gap of 0 and rule the column out.
        if (smallest > 0 && largest - smallest <= 2) {  // rounded pixels of an even spacing
            best_pitch = static_cast<double>(*high - *low) / static_cast<double>(ys.size() - 1);
            best_count = ys.size();
            rows_each = first.shape == Shape::button ? 2 : 1;  // a button and its shadow
        }
    }
    return best_pitch;
}

bool is_list(Shape shape) { return shape == Shape::list || shape == Shape::combo; }

// client_cols: the width of the window's client area; a list grows to show its
// entries only within it.
std::vector<Extent> across(const WindowShape& window, double scale, int client_cols) {
    const auto& controls = window.controls;
    std::vector<Extent> extents(controls.size());
    const auto order = order_by(window, [](const PixelRect& p) { return p.x; });
    for (std::size_t k = 0; k < order.size(); ++k) {
        const std::size_t i = order[k];
        const PixelRect& p = controls[i].pixels;
        const int nominal_start = round_half_up(p.x * scale);
        const int nominal_length = std::max(1, round_half_up(p.w * scale));
        Extent& e = extents[i];
        int needed = needed_cols(window, i);
        if (is_list(controls[i].shape)) needed = std::min(needed, client_cols);
        // With a scaled start of 13 and length of 5, a button that needs 9 cells gets length 9 and
        // start 13 - 4 / 2 = 11.
        e.length = std::max(nominal_length, needed);
        e.start = std::max(0, nominal_start - (e.length - nominal_length) / 2);  // widened about its centre
        // Widening about the centre can carry a list over the right edge, so it is moved back
        // inside the client area.
        if (is_list(controls[i].shape)) e.start = std::max(0, std::min(e.start, client_cols - e.length));
        e.shadow = has_shadow(controls[i].shape) ? 1 : 0;
        // A text that reaches the window's edge (a prompt as wide as its window) keeps
        // one cell from the frame.
        if (controls[i].shape == Shape::text) {
            if (p.x <= 0 && e.length > 1) {
                ++e.start;
                --e.length;
            }
            if (p.x + p.w >= window.pixels.w && e.length > 1) --e.length;
        }
        // The order by x means left neighbours are already settled. Only a control that ends
        // before this one in pixels and shares pixel rows with it pushes it, so controls that
        // overlap in the original stay overlapped. The push can pass client_cols; lay_out widens
        // the window afterwards.
        for (std::size_t m = 0; m < k; ++m) {
            const std::size_t j = order[m];
            const PixelRect& q = controls[j].pixels;
            if (q.x + q.w <= p.x && overlap(q.y, q.h, p.y, p.h)) e.start = std::max(e.start, extents[j].end());
        }
    }
    return extents;
}

struct Down {
    std::vector<Extent> extents;
    std::vector<std::vector<std::wstring>> lines;
    int client_rows = 0;
};

// Needs the finished result of across: its lengths set the wrapping, and its extents tell which
// controls stand above one another.
Down down(const WindowShape& window, const std::vector<Extent>& across, double scale) {
    const auto& controls = window.controls;
    Down result;
    result.extents.resize(controls.size());
    result.lines.resize(controls.size());
    const auto order = order_by(window, [](const PixelRect& p) { return p.y; });
    for (std::size_t k = 0; k < order.size(); ++k) {
        const std::size_t i = order[k];
        const ControlShape& control = controls[i];
        const PixelRect& p = control.pixels;
        Extent& e = result.extents[i];
        e.start = round_half_up(p.y * scale);
        switch (control.shape) {
            case Shape::text:
                result.lines[i] = wrap(control.lines, static_cast<std::size_t>(across[i].length));
                // A text grows to hold its wrapped lines, even when its pixel height scales to
                // fewer rows.
                e.length = std::max({1, round_half_up(p.h * scale), static_cast<int>(result.lines[i].size())});
                break;
            case Shape::button:
            case Shape::edit:
                // The pixel height is ignored here: a button or an edit field is one row and a row
                // of shadow at any scale.
                e.length = 1;
                e.shadow = 1;
                break;
            case Shape::list: e.length = std::max(3, round_half_up(p.h * scale)); break;
            case Shape::combo: e.length = std::max(5, round_half_up(p.h * scale)); break;
        }
        for (std::size_t m = 0; m < k; ++m) {
            const std::size_t j = order[m];
            const PixelRect& q = controls[j].pixels;
            // Columns are compared in cells, not pixels, because widened controls can share
            // columns that their pixels did not.
            if (q.y + q.h <= p.y && across[j].overlaps(across[i])) {
                e.start = std::max(e.start, result.extents[j].end());
            }
        }
    }
    result.client_rows = round_half_up(window.pixels.h * scale);
    for (const auto& e : result.extents) result.client_rows = std::max(result.client_rows, e.end());
    return result;
}

int place(int pixel, double scale, int length, int screen_length) {
    // The inner max keeps the upper bound from going below 0; a window longer than the screen
    // starts at 0.
    return std::clamp(round_half_up(pixel * scale), 0, std::max(0, screen_length - length));
}

}  // namespace

int frame_top(bool title_bar) { return title_bar ? 2 : 1; }

WindowCells lay_out(const WindowShape& window, ScreenSize screen) {
    const PixelRect& w = window.pixels;

    // Across: the terminal's scale, raised until every list shows its widest entry
    // (a list cannot wrap), but never past the width of the screen. A button only
    // widens itself about its centre.
    const double default_across = static_cast<double>(screen.cols) / pixel_screen_width;
    double wanted = default_across;
    for (const auto& control : window.controls) {
        if (is_list(control.shape) && control.content_cols > 0 && control.pixels.w > 0) {
            // A list 100 pixels wide with entries of 20 cells asks for a scale of 0.2.
            wanted = std::max(wanted, static_cast<double>(control.content_cols) / control.pixels.w);
        }
    }
    const int room_cols = screen.cols - 2 * frame_side;
    const double widest_fit = w.w > 0 ? static_cast<double>(room_cols) / w.w : wanted;
    // The cap also lowers the default scale when the window alone would be too wide for the
    // screen.
    const double scale_across = std::min(wanted, widest_fit);
    int client_cols = std::max(1, round_half_up(w.w * scale_across));
    const auto cols = across(window, scale_across, client_cols);
    // Controls widened or pushed right may end beyond the scaled width, and the window grows to
    // hold them.
    for (const auto& e : cols) client_cols = std::max(client_cols, e.end());

    // Down: the terminal's scale, lowered until the window fits the screen.
    const int frame_rows = frame_top(window.title_bar) + frame_bottom;
    const double default_down = static_cast<double>(screen.rows) / pixel_screen_height;
    double scale_down = default_down;
    int rows_each = 1;
    if (const double pitch = column_pitch(window, rows_each); pitch > 0) {
        // Makes one pitch a whole number of rows. For buttons with a pitch of 24.33 and a scale of
        // 0.05, the 1.2 rows round to 1, the least of 2 wins, and the scale becomes 2 / 24.33 =
        // 0.082; pixels 10, 34, 59, 83 then start at rows 1, 3, 5, 7.
        scale_down = std::max(rows_each, round_half_up(pitch * scale_down)) / pitch;
    }
    Down rows = down(window, cols, scale_down);
    // Least heights do not shrink with the scale, so a crowded window may never fit; the limit of
    // a quarter of the default ends the loop, and the window then stays taller than the screen.
    // Only down is run again, since the columns do not depend on this scale.
    while (rows.client_rows + frame_rows > screen.rows && scale_down > default_down / 4) {
        scale_down *= 0.97;
        rows = down(window, cols, scale_down);
    }

    WindowCells cells;
    cells.outer.cols = client_cols + 2 * frame_side;
    cells.outer.rows = std::max(1, rows.client_rows) + frame_rows;
    cells.outer.col = place(w.x, scale_across, cells.outer.cols, screen.cols);
    cells.outer.row = place(w.y, scale_down, cells.outer.rows, screen.rows);
    for (std::size_t i = 0; i < window.controls.size(); ++i) {
        // Starts count from the client area, not the frame, and lengths leave out the shadow,
        // which served only for spacing.
        cells.controls.push_back(
            {cols[i].start, rows.extents[i].start, cols[i].length, rows.extents[i].length});
    }
    cells.text_lines = std::move(rows.lines);
    return cells;
}

MessageCells lay_out_message(const MessageShape& message, ScreenSize screen) {
    MessageMeasures measures = cell_measures(screen.cols, screen.rows);
    // A line takes the cells it is drawn in: blanks run at half width.
    measures.width_of = [](std::string_view line) { return static_cast<int>(one_line(line).size()); };
    const MessageLayout layout = lay_out_message_box(message.text, message.caption, message.style, measures);
    const auto cells = [](const Rect& r) { return CellRect{r.x, r.y, r.w, r.h}; };
    MessageCells out;
    out.outer = {layout.x, layout.y, layout.w + measures.frame_w,
                 layout.h + measures.frame_top + measures.frame_bottom};
    out.icon = cells(layout.icon);
    out.text = cells(layout.text);
    out.line_count = static_cast<int>(layout.lines.size());
    const int last_first = out.line_count - layout.shown_lines;
    // Keeps the scroll position in range: with 30 lines and 10 shown, a first_line of 25 becomes
    // 20. line_count still tells the full 30, while text_lines holds only the rows in view.
    const int first = std::clamp(message.first_line, 0, std::max(last_first, 0));
    for (int i = first; i < first + layout.shown_lines; ++i) {
        out.text_lines.push_back(one_line(layout.lines[static_cast<std::size_t>(i)]));
    }
    for (const Rect& b : layout.buttons) out.buttons.push_back(cells(b));
    return out;
}

}  // namespace teeward::dialogs::terminal
