/*
 * Works out where a message box's parts go, from measures in pixels or cells alike; it draws
 * nothing and keeps no state. The text is wrapped first, since its widest line and its line count
 * decide the box's size. The button row can widen the box further, and only when the size is
 * settled are the buttons and the box itself centred.
 */
#include "dialogs/message_layout.hpp"

#include <algorithm>

#include "dialogs/message_buttons.hpp"
#include "dialogs/mnemonic.hpp"

namespace teeward::dialogs {
namespace {

// Without a width_of each byte counts as char_w, which suits text of one byte per character.
int width(std::string_view line, const MessageMeasures& m) {
    return m.width_of ? m.width_of(line) : static_cast<int>(line.size()) * m.char_w;
}

// The most characters of the line that fit the width, at least one.
std::size_t fitting(std::string_view line, int room, const std::function<int(std::string_view)>& width_of) {
    // A binary search, so width_of must not shrink as the text grows. The middle rounds up because
    // low = mid has to advance: with low 4 and high 5, rounding down would try 4 forever.
    std::size_t low = 1, high = line.size();
    while (low < high) {
        const std::size_t mid = (low + high + 1) / 2;
        if (width_of(line.substr(0, mid)) <= room) {
            low = mid;
        } else {
            high = mid - 1;
        }
    }
    return low;
}

void trim_blanks_after(std::string_view& text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
}

void trim_blanks_before(std::string_view& text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
}

// Each round takes at least one byte off rest, because fitting gives 1 even where nothing fits. So
// the loop ends for any room, though a line of one character may then be wider than it.
void wrap_line(std::string_view rest, int room, const std::function<int(std::string_view)>& width_of,
               std::vector<std::string>& out) {
    while (!rest.empty() && width_of(rest) > room) {
        const std::size_t fit = fitting(rest, room, width_of);
        // The search includes the character just after those that fit: "hello world" with room for
        // 5 breaks at the blank at index 5, giving "hello" and "world".
        std::size_t cut = rest.rfind(' ', fit);
        std::size_t resume = cut;
        if (cut == std::string_view::npos || rest.find_first_not_of(' ') >= cut) {
            cut = fit;  // no blank after the first word: the word is cut
            resume = fit;
        }
        std::string_view head = rest.substr(0, cut);
        trim_blanks_after(head);
        out.emplace_back(head);
        rest.remove_prefix(resume);
        trim_blanks_before(rest);
    }
    // Added even when empty, so that a blank line in the message keeps its row.
    out.emplace_back(rest);
}

}  // namespace

MessageMeasures pixel_measures(int screen_w, int screen_h) {
    MessageMeasures m;
    m.screen_w = screen_w;
    m.screen_h = screen_h;
    m.frame_top = 24;  // the caption bar a window manager adds
    return m;
}

// Sets every number, since a default left in place is meant for pixels and would be taken as
// cells.
MessageMeasures cell_measures(int cols, int rows) {
    MessageMeasures m;
    m.screen_w = cols;
    m.screen_h = rows;
    m.frame_w = 2;
    m.frame_top = 2;
    m.frame_bottom = 1;
    m.char_w = 1;
    m.line_h = 1;
    m.text_w = 70;
    m.margin_x = 2;
    m.margin_top = 1;
    m.text_gap = 1;
    m.margin_bottom = 0;
    m.icon_w = 3;  // "[?]"
    m.icon_h = 1;
    m.icon_gap = 1;
    m.button_h = 1;
    m.button_least_w = 0;
    m.button_pad = 4;  // "[" and "]" and a blank either side
    m.button_gap = 2;
    m.button_shadow_w = 1;
    m.button_shadow_h = 1;
    m.caption_pad = 6;  // a cell either side of the title, and the margins
    m.least_w = 0;
    return m;
}

std::vector<std::string> wrap_message(std::string_view text, int room,
                                      const std::function<int(std::string_view)>& width_of) {
    std::vector<std::string> out;
    std::size_t start = 0;
    // Runs one past the end so that the last line is wrapped too. An empty text gives one empty
    // line, and "a" followed by CR LF gives "a" and an empty line.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\r' && text[i] != '\n') continue;
        wrap_line(text.substr(start, i - start), room, width_of, out);
        if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    return out;
}

MessageLayout lay_out_message_box(std::string_view text, std::string_view caption, MessageStyle style,
                                  const MessageMeasures& m) {
    MessageLayout layout;
    const bool icon = style.icon != MessageIcon::no_icon;
    const int lead = icon ? m.icon_w + m.icon_gap : 0;
    const int room_w = m.screen_w - m.frame_w;
    const int room_h = m.screen_h - m.frame_top - m.frame_bottom;

    // The text wraps at its own width, narrower on a narrow screen, but never so
    // narrow that a line is a few characters.
    const int text_room = std::max(std::min(m.text_w, room_w - 2 * m.margin_x - lead), 10 * m.char_w);
    const auto width_of = [&](std::string_view line) { return width(line, m); };
    layout.lines = wrap_message(text, text_room, width_of);
    int text_w = 0;
    for (const auto& line : layout.lines) text_w = std::max(text_w, width_of(line));

    const int rest_h = m.margin_top + m.text_gap + m.button_h + m.button_shadow_h + m.margin_bottom;
    // With the default pixel measures, 456 less 55 leaves 401, room for 25 lines of 16. At least
    // one line shows however low the screen.
    const int room_lines = std::max(1, (room_h - rest_h) / std::max(m.line_h, 1));
    const int all_lines = static_cast<int>(layout.lines.size());
    layout.shown_lines = std::min(all_lines, room_lines);
    const int text_h = layout.shown_lines * m.line_h;

    // Widths are gathered before any button is placed, because the row's start depends on its
    // total.
    std::vector<int> button_ws;
    int row_w = 0;
    for (const auto& b : message_buttons(style.buttons)) {
        const int w = std::max(m.button_least_w, width_of(without_ampersands(b.caption)) + m.button_pad);
        button_ws.push_back(w);
        row_w += w + m.button_shadow_w + m.button_gap;
    }
    // The loop adds a gap after each button, so the last one is taken off again: two buttons of 90
    // make 190.
    row_w = std::max(0, row_w - m.button_gap);

    // Kept apart from w because it also limits the final cut to the screen: the box stays as wide
    // as its text and icon need.
    const int contents_w = lead + text_w + 2 * m.margin_x;
    int w = std::max({contents_w, row_w + 2 * m.margin_x, m.least_w});
    if (m.caption_pad > 0) w = std::max(w, width_of(caption) + m.caption_pad);
    // A long caption widens the box as far as the screen allows; beyond, it is shortened.
    layout.w = std::min(w, std::max(room_w, contents_w));
    const int content_h = std::max(text_h, icon ? m.icon_h : 0);
    const int button_y = m.margin_top + content_h + m.text_gap;
    layout.h = button_y + m.button_h + m.button_shadow_h + m.margin_bottom;

    if (icon) layout.icon = {m.margin_x, m.margin_top, m.icon_w, m.icon_h};
    // A text lower than the icon is centred beside it: one line of 16 next to an icon of 50 starts
    // 17 further down.
    layout.text = {m.margin_x + lead, m.margin_top + (content_h - text_h) / 2, layout.w - 2 * m.margin_x - lead,
                   text_h};
    int x = (layout.w - row_w) / 2;
    for (const int bw : button_ws) {
        layout.buttons.push_back({x, button_y, bw, m.button_h});
        x += bw + m.button_shadow_w + m.button_gap;
    }
    // A box larger than the screen starts at 0, so its top left corner stays in view.
    layout.x = std::max(0, (m.screen_w - layout.w - m.frame_w) / 2);
    layout.y = std::max(0, (m.screen_h - layout.h - m.frame_top - m.frame_bottom) / 2);
    return layout;
}

}  // namespace teeward::dialogs
