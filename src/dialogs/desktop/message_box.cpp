/*
 * Lays out a message box of the dialog model in pixels and draws its text. lay_out_message
 * measures with the toolkit's font, place_message puts the result on the screen, and MessageText
 * draws the lines beside its scroll bar. Scrolling goes by way of the model: the wheel and the bar
 * feed it a ScrollView, and the top line drawn moves only when show_state brings the element back.
 */
#include "dialogs/desktop/message_box.hpp"

#include <algorithm>

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include "text/latin1.hpp"
#include "dialogs/message_layout.hpp"

namespace teeward::dialogs::desktop {
namespace {

constexpr Fl_Font text_font = FL_HELVETICA;
// lay_out_message adds this width for the bar and MessageText's constructor takes it off again, so
// both need the same value.
constexpr int scroll_bar_width = 16;
constexpr int wheel_lines = 3;

}  // namespace

const char* message_icon(MessageStyle message_style) {
    switch (message_style.icon) {
        case MessageIcon::no_icon: return nullptr;
        case MessageIcon::question: return "?";
        case MessageIcon::exclamation: return "!";
    }
    return nullptr;
}

MessagePlaces lay_out_message(const DialogModel& model, const Element& window) {
    int sx = 0, sy = 0, sw = 0, sh = 0;
    Fl::screen_work_area(sx, sy, sw, sh);
    MessageMeasures measures = pixel_measures(sw, sh);
    // The font has to be current before fl_height and fl_width are asked, and be the one
    // MessageText::draw sets, or the lines would not fit their places.
    fl_font(text_font, FL_NORMAL_SIZE);
    measures.line_h = fl_height();
    measures.width_of = [](std::string_view line) {
        const std::string utf8 = text::latin1_to_utf8(line);
        // Rounded up so that no line is measured too narrow: 41.2 pixels count as 42, while 41.0
        // stays 41.
        return static_cast<int>(fl_width(utf8.data(), static_cast<int>(utf8.size())) + 0.999);
    };
    const Element* text = nullptr;
    std::vector<const Element*> buttons;
    for (const Handle h : window.window_part.controls) {
        const Element* c = model.find(h);
        if (c->kind == ElementKind::button) buttons.push_back(c);
        if (c->kind == ElementKind::static_text) text = c;
    }
    const MessageLayout layout =
        lay_out_message_box(text != nullptr ? text->text : "", window.text, window.window_part.message_style, measures);
    MessagePlaces places;
    places.w = layout.w;
    places.h = layout.h;
    places.lines = layout.lines;
    places.shown_lines = layout.shown_lines;
    if (layout.icon.w > 0) places.icon = layout.icon;
    if (text != nullptr) {
        Rect at = layout.text;
        if (layout.scrolls()) {  // the scroll bar beside the lines
            at.w += scroll_bar_width;
            places.w += scroll_bar_width;
        }
        places.controls[text->handle] = at;
    }
    // Centres the buttons again in a box widened for the scroll bar: 16 pixels more move each
    // button 8 to the right. Without a bar the shift is 0.
    const int shift = (places.w - layout.w) / 2;
    for (std::size_t i = 0; i < buttons.size() && i < layout.buttons.size(); ++i) {
        Rect b = layout.buttons[i];
        b.x += shift;
        places.controls[buttons[i]->handle] = b;
    }
    return places;
}

Rect place_message(const MessagePlaces& places, const Fl_Window* below) {
    int sx = 0, sy = 0, sw = 0, sh = 0;
    Fl::screen_work_area(sx, sy, sw, sh);
    int cx = sx + sw / 2, cy = sy + sh / 2;
    if (below != nullptr) {
        cx = below->x() + below->w() / 2;
        cy = below->y() + below->h() / 2;
    }
    // The inner max keeps the upper bound from falling below the lower, which std::clamp does not
    // allow. A box 1200 wide on a work area from 0 to 1000 gets 0 for both bounds, so it starts at
    // the left edge.
    const int x = std::clamp(cx - places.w / 2, sx, std::max(sx, sx + sw - places.w));
    const int y = std::clamp(cy - places.h / 2, sy, std::max(sy, sy + sh - places.h));
    return {x, y, places.w, places.h};
}

MessageText::MessageText(Feed feed, Handle handle, const Rect& at, std::vector<std::string> lines, int shown)
    : Fl_Box(at.x, at.y, at.w, at.h), feed_(std::move(feed)), handle_(handle), shown_(shown) {
    box(FL_NO_BOX);
    for (const auto& line : lines) lines_.push_back(text::latin1_to_utf8(line));
    if (shown_ < static_cast<int>(lines_.size())) {
        // With no current group the new bar does not join whatever group is being built;
        // show_state gives it its parent later.
        Fl_Group::current(nullptr);
        bar_ = new Fl_Scrollbar(at.x + at.w - scroll_bar_width, at.y, scroll_bar_width, at.h);
        bar_->type(FL_VERTICAL);
        bar_->value(0, shown_, 0, static_cast<int>(lines_.size()));
        bar_->callback(scroll_bar_moved, this);
    }
}

void MessageText::show_state(const Element& element) {
    // The bar is the window's child beside the text, added once the text is.
    if (bar_ != nullptr && bar_->parent() == nullptr && parent() != nullptr) parent()->add(bar_);
    if (element.first_line == first_ && bar_ == nullptr) return;
    first_ = element.first_line;
    if (bar_ != nullptr) bar_->value(first_, shown_, 0, static_cast<int>(lines_.size()));
    redraw();
}

void MessageText::draw() {
    fl_push_clip(x(), y(), w(), h());
    fl_color(labelcolor());
    fl_font(FL_HELVETICA, FL_NORMAL_SIZE);
    const int line_h = fl_height();
    const int last = std::min(first_ + shown_, static_cast<int>(lines_.size()));
    for (int i = first_; i < last; ++i) {
        // fl_draw takes the baseline: with a line height of 16 and a descent of 3, the first line
        // goes at y() + 13 and the next at y() + 29.
        fl_draw(lines_[static_cast<std::size_t>(i)].c_str(), x(), y() + (i - first_) * line_h + line_h - fl_descent());
    }
    fl_pop_clip();
}

int MessageText::handle(int event) {
    if (event == FL_MOUSEWHEEL && bar_ != nullptr) {
        feed_(ScrollView{handle_, first_ + Fl::event_dy() * wheel_lines});
        return 1;
    }
    return Fl_Box::handle(event);
}

void MessageText::scroll_bar_moved(Fl_Widget* bar, void* self) {
    auto* text = static_cast<MessageText*>(self);
    text->feed_(ScrollView{text->handle_, static_cast<Fl_Scrollbar*>(bar)->value()});
}

}  // namespace teeward::dialogs::desktop
