/*
 * Works out the geometry of a message box from its elements in the model. The wrapped text is
 * measured first, the box's size follows from the text, the icon and the button row, and then the
 * controls get their rectangles inside the box. place_message turns that size into a position on
 * the screen.
 */
#include "dialogs/desktop/message_box.hpp"

#include <algorithm>

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include "dialogs/desktop/display_text.hpp"

namespace teeward::dialogs::desktop {
namespace {

constexpr int margin = 10;
constexpr int icon_size = 50;
constexpr int text_width = 400;  // the longest line before the text wraps
constexpr int button_width = 90;
constexpr int button_height = 25;
constexpr int least_width = 200;

}  // namespace

const char* message_icon(MessageStyle message_style) {
    switch (message_style.icon) {
        case MessageIcon::no_icon: return nullptr;
        case MessageIcon::question: return "?";
        case MessageIcon::exclamation: return "!";
    }
    return nullptr;
}

MessageLayout lay_out_message(const DialogModel& model, const Element& window) {
    MessageLayout layout;
    const bool icon = message_icon(window.frame.message_style) != nullptr;
    const int text_x = margin + (icon ? icon_size + margin : 0);
    std::vector<const Element*> buttons;
    const Element* text = nullptr;
    for (const Handle h : window.frame.controls) {
        const Element* c = model.find(h);
        if (c->kind == ElementKind::button) buttons.push_back(c);
        if (c->kind == ElementKind::static_text) text = c;
    }
    // fl_measure reads tw as the wrapping width and overwrites it with the measured width, using
    // the font set just before.
    int tw = text_width;
    int th = 0;
    fl_font(FL_HELVETICA, FL_NORMAL_SIZE);
    if (text != nullptr) fl_measure(label_text(text->text).c_str(), tw, th, 0);
    tw = std::max(tw, 1);
    const int content_h = std::max(th, icon ? icon_size : 0);
    // The last button has no gap after it: two buttons take 2 * 100 - 10 = 190 pixels.
    const int row_w = static_cast<int>(buttons.size()) * (button_width + margin) - margin;
    layout.w = std::max({text_x + tw + margin, row_w + 2 * margin, least_width});
    layout.h = margin + content_h + margin + button_height + margin;
    if (icon) layout.icon = Rect{margin, margin, icon_size, icon_size};
    if (text != nullptr) {
        // A text lower than the icon is centred beside it: 14 pixels of text next to the 50 of the
        // icon start (50 - 14) / 2 = 18 below the margin.
        layout.controls[text->handle] = {text_x, margin + (content_h - th) / 2, layout.w - text_x - margin, th};
    }
    int x = (layout.w - row_w) / 2;
    for (const Element* b : buttons) {
        layout.controls[b->handle] = {x, layout.h - margin - button_height, button_width, button_height};
        x += button_width + margin;
    }
    return layout;
}

Rect place_message(const MessageLayout& layout, const Fl_Window* below) {
    int sx = 0, sy = 0, sw = 0, sh = 0;
    Fl::screen_work_area(sx, sy, sw, sh);
    int cx = sx + sw / 2, cy = sy + sh / 2;
    if (below != nullptr) {
        cx = below->x() + below->w() / 2;
        cy = below->y() + below->h() / 2;
    }
    // std::clamp needs an upper bound not below the lower one. The inner max ensures that, and a
    // box wider than the work area starts at its left edge.
    const int x = std::clamp(cx - layout.w / 2, sx, std::max(sx, sx + sw - layout.w));
    const int y = std::clamp(cy - layout.h / 2, sy, std::max(sy, sy + sh - layout.h));
    return {x, y, layout.w, layout.h};
}

}  // namespace teeward::dialogs::desktop
