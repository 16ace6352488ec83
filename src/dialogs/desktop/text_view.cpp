#include "dialogs/desktop/text_view.hpp"

#include <algorithm>

#include <FL/Fl.H>
#include <FL/Fl_Scrollbar.H>
#include <FL/fl_draw.H>

#include "text/latin1.hpp"

namespace teeward::dialogs::desktop {
namespace {

constexpr Fl_Font fixed_font = FL_COURIER;
// The largest size whose widest line fits, down to the smallest.
constexpr Fl_Fontsize largest_size = 12;
constexpr Fl_Fontsize smallest_size = 9;
constexpr int wheel_lines = 3;
// The display's margins around its text, above and below, left and right.
constexpr int vertical_margins = 2;
constexpr int horizontal_margins = 6;

int widest_line(const std::string& utf8) {
    int widest = 0;
    for (std::size_t at = 0; at <= utf8.size();) {
        const std::size_t end = std::min(utf8.find('\n', at), utf8.size());
        widest = std::max(widest, static_cast<int>(fl_width(utf8.data() + at, static_cast<int>(end - at)) + 0.5));
        at = end + 1;
    }
    return widest;
}

}  // namespace

TextView::TextView(Feed feed, Handle handle, int x, int y, int w, int h)
    : Fl_Text_Display(x, y, w, h), feed_(std::move(feed)), handle_(handle) {
    buffer(&text);
    textfont(fixed_font);
    textsize(largest_size);
    color(FL_BACKGROUND2_COLOR);
    // The scroll bar asks the model for the line at the top; the model's answer scrolls.
    mVScrollBar->callback(scroll_bar_moved, this);
}

void TextView::show_state(const Element& element) {
    if (element.text != shown_text_) {
        shown_text_ = element.text;
        lines_ = static_cast<int>(element.lines().size());
        std::string utf8 = text::latin1_to_utf8(element.text);
        if (!utf8.empty() && utf8.back() == '\n') utf8.pop_back();  // no empty line after the last
        const int room = w() - Fl::box_dw(box()) - scrollbar_width() - horizontal_margins;
        Fl_Fontsize size = largest_size;
        for (; size > smallest_size; --size) {
            fl_font(fixed_font, size);
            if (widest_line(utf8) <= room) break;
        }
        fl_font(fixed_font, size);
        wide_ = widest_line(utf8) > room;
        // A horizontal scroll bar only for a line too long for the box.
        scrollbar_align(wide_ ? FL_ALIGN_BOTTOM_RIGHT : FL_ALIGN_RIGHT);
        textsize(size);
        text.text(utf8.c_str());
        shown_first_ = -1;
    }
    if (element.first_line != shown_first_) {
        shown_first_ = asked_first_ = element.first_line;
        scroll(element.first_line + 1, mHorizOffset);
    }
}

int TextView::page_rows() const {
    const int line = std::max(fl_height(textfont(), textsize()), 1);
    const int room = h() - Fl::box_dh(box()) - vertical_margins - (wide_ ? scrollbar_width() : 0);
    return std::max(room / line, 1);
}

int TextView::last_top() const { return std::max(lines_ - page_rows(), 0); }

void TextView::ask_for_top(int first_line) {
    first_line = std::clamp(first_line, 0, last_top());
    if (first_line == asked_first_) return;
    asked_first_ = first_line;
    feed_(ScrollView{handle_, first_line});
}

void TextView::scroll_bar_moved(Fl_Widget* bar, void* self) {
    static_cast<TextView*>(self)->ask_for_top(static_cast<Fl_Scrollbar*>(bar)->value() - 1);
}

int TextView::handle(int event) {
    switch (event) {
        case FL_MOUSEWHEEL:
            if (Fl::event_dy() == 0) break;  // sideways: the display's own
            ask_for_top(asked_first_ + wheel_lines * Fl::event_dy());
            return 1;
        case FL_PUSH:
        case FL_DRAG:
        case FL_RELEASE:
            // Nothing to select or place: the text only scrolls.
            if (Fl::event_inside(text_area.x, text_area.y, text_area.w, text_area.h)) return 1;
            break;
        case FL_FOCUS:
        case FL_UNFOCUS: redraw(); return 1;
        default: break;
    }
    return Fl_Text_Display::handle(event);
}

void TextView::draw() {
    Fl_Text_Display::draw();
    if (Fl::focus() != this) return;
    // The focus as a dotted frame in the margin around the text.
    const int left = x() + Fl::box_dx(box());
    const int top = y() + Fl::box_dy(box());
    fl_color(FL_FOREGROUND_COLOR);
    fl_line_style(FL_DOT);
    fl_rect(left, top, text_area.x + text_area.w + 2 - left, text_area.y + text_area.h + 1 - top);
    fl_line_style(0);
}

}  // namespace teeward::dialogs::desktop
