/*
 * Keeps a copy of the chart's points and second line, and paints them whenever the toolkit calls
 * draw. show_state only stores new data and asks for a redraw; draw works out the layout afresh
 * from the stored data and the widget's present size, then paints from back to front: grid, axes,
 * second line, first line, legend. The helpers share the toolkit's current font, colour and line
 * style, so the order of those calls matters.
 */
#include "dialogs/desktop/chart_view.hpp"

#include <cmath>
#include <string>

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include "dialogs/chart_layout.hpp"
#include "text/latin1.hpp"

namespace teeward::dialogs::desktop {
namespace {

constexpr Fl_Font label_font = FL_HELVETICA;
constexpr Fl_Fontsize label_size = 11;
constexpr int mark_radius = 4;
constexpr int line_width = 2;
constexpr int tick_length = 4;
const Fl_Color line_colour = fl_rgb_color(0x1f, 0x4e, 0x8c);
const Fl_Color second_colour = fl_rgb_color(0xb0, 0x50, 0x10);
const Fl_Color grid_colour = fl_rgb_color(0xe4, 0xe4, 0xe4);
const Fl_Color zero_colour = fl_rgb_color(0xa0, 0xa0, 0xa0);

int text_width(std::string_view text) {
    // Measures in the font set last, and rounds up so that a fraction of a pixel is not lost from
    // the room for the text.
    return static_cast<int>(std::ceil(fl_width(text::latin1_to_utf8(text).c_str())));
}

// Text whose line is centred on y, from x on.
void draw_text(std::string_view text, int x, int y) {
    // The toolkit wants the baseline: with a height of 14 and a descent of 3 it lies 4 pixels
    // below y.
    fl_draw(text::latin1_to_utf8(text).c_str(), x, y + fl_height() / 2 - fl_descent());
}

// An open mark is filled too, with the background colour, so the line does not show through it.
void draw_mark(int x, int y, bool marked) {
    const int d = 2 * mark_radius;
    fl_color(marked ? line_colour : FL_BACKGROUND2_COLOR);
    fl_pie(x - mark_radius, y - mark_radius, d, d, 0, 360);
    fl_color(line_colour);
    fl_line_style(FL_SOLID, 1);
    fl_arc(x - mark_radius, y - mark_radius, d, d, 0, 360);
}

// The second line's mark: an open square, so that it is told from the first's
// circles without its colour.
void draw_second_mark(int x, int y) {
    // An odd side has a middle pixel: a radius of 4 gives 7, reaching 3 pixels to each side of the
    // centre.
    const int side = 2 * mark_radius - 1;
    fl_color(FL_BACKGROUND2_COLOR);
    fl_rectf(x - side / 2, y - side / 2, side, side);
    fl_color(second_colour);
    fl_line_style(FL_SOLID, 1);
    fl_rect(x - side / 2, y - side / 2, side, side);
}

void draw_dashes(int x0, int y0, int x1, int y1) {
    fl_color(second_colour);
    fl_line_style(FL_DASH | FL_CAP_FLAT, line_width);
    fl_line(x0, y0, x1, y1);
    // The line style stays in force until it is changed, so the dashes are ended here.
    fl_line_style(0);
}

void draw_second_line(const std::vector<ChartPlace>& places) {
    // Starts at 1 because each dash run joins a place to the one before it; a single place gets
    // only its mark.
    for (std::size_t i = 1; i < places.size(); ++i) {
        draw_dashes(places[i - 1].x, places[i - 1].y, places[i].x, places[i].y);
    }
    // The marks come after all the dashes, so that their filled squares cover the line ends.
    for (const ChartPlace& place : places) draw_second_mark(place.x, place.y);
}

}  // namespace

ChartView::ChartView(int x, int y, int w, int h) : Fl_Widget(x, y, w, h) {
    box(FL_DOWN_BOX);
    // The same colour fills the open marks, which makes them look hollow.
    color(FL_BACKGROUND2_COLOR);
}

void ChartView::show_state(const Element& element) {
    // shown_ lets the first call through even when the element is empty and so equals the members'
    // initial state.
    if (shown_ && element.points == points_ && element.second_line == second_line_) return;
    shown_ = true;
    points_ = element.points;
    second_line_ = element.second_line;
    redraw();
}

void ChartView::draw() {
    draw_box();
    const Rect inside{x() + Fl::box_dx(box()), y() + Fl::box_dy(box()), w() - Fl::box_dw(box()),
                      h() - Fl::box_dh(box())};
    // Each way out of this method has to pop this clip again.
    fl_push_clip(inside.x, inside.y, inside.w, inside.h);
    // Set before the layout, since text_width and fl_height measure the current font.
    fl_font(label_font, label_size);
    const ChartLayout layout = lay_out_chart(points_, second_line_, inside,
                                             {.text_width = text_width,
                                              .text_height = fl_height(),
                                              .mark_radius = mark_radius,
                                              .tick_length = tick_length});
    const Rect& plot = layout.plot;
    const int bottom = plot.y + plot.h;
    if (points_.empty() && second_line_.points.empty()) {
        fl_color(FL_FOREGROUND_COLOR);
        fl_draw(std::string(chart_without_points).c_str(), inside.x, inside.y, inside.w, inside.h, FL_ALIGN_CENTER);
        fl_pop_clip();
        return;
    }

    // The value grid, the line of zero darker, and the values left of the axis.
    for (const ChartTick& tick : layout.ticks) {
        // A tolerance instead of a test for exact zero, as a computed tick value may be off by a
        // rounding error.
        fl_color(std::fabs(tick.value) < 1e-9 ? zero_colour : grid_colour);
        fl_line(plot.x + 1, tick.y, plot.x + plot.w, tick.y);
        fl_color(FL_FOREGROUND_COLOR);
        fl_line(plot.x - tick_length, tick.y, plot.x, tick.y);
        draw_text(tick.text, tick.text_x, tick.y);
    }
    fl_color(FL_FOREGROUND_COLOR);
    fl_line(plot.x, plot.y, plot.x, bottom);
    fl_line(plot.x, bottom, plot.x + plot.w, bottom);
    for (const ChartLabel& label : layout.labels) {
        fl_line(label.tick_x, bottom, label.tick_x, bottom + tick_length);
        // draw_text centres on the y it gets, so half the height is added to make label_y the top
        // of the label.
        draw_text(label.text, label.x, layout.label_y + fl_height() / 2);
    }

    // The second line under the first, so that the first's marks stay whole.
    draw_second_line(layout.second_places);
    fl_color(line_colour);
    fl_line_style(FL_SOLID | FL_CAP_ROUND | FL_JOIN_ROUND, line_width);
    for (std::size_t i = 1; i < layout.places.size(); ++i) {
        const ChartPlace& a = layout.places[i - 1];
        const ChartPlace& b = layout.places[i];
        fl_line(a.x, a.y, b.x, b.y);
    }
    fl_line_style(0);
    // Drawn once the whole line is there, so that no segment crosses a mark.
    for (const ChartPlace& place : layout.places) draw_mark(place.x, place.y, place.marked);

    for (const LegendItem& item : layout.legend) {
        // The samples use the same helpers as the plot, so the legend's marks match those in the
        // chart.
        if (item.second_line) {
            draw_dashes(item.line_left, layout.legend_y, item.line_right, layout.legend_y);
            draw_second_mark(item.mark_x, layout.legend_y);
        } else {
            draw_mark(item.mark_x, layout.legend_y, item.marked);
        }
        fl_color(FL_FOREGROUND_COLOR);
        draw_text(item.text, item.text_x, layout.legend_y);
    }
    // The mark helpers leave their own line style set; the default is put back for whatever is
    // drawn next.
    fl_line_style(0);
    fl_pop_clip();
}

}  // namespace teeward::dialogs::desktop
