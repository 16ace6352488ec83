#pragma once
// Where a message box's parts go, decided once for every service: the text wrapped
// at blanks into lines, the icon mark before it, the buttons in a row below, the box
// as large as that needs within the screen. A text with more lines than the screen
// has room for shows as many as fit, and scrolls (the model's message text keeps its
// top line; Up, Down, Page Up, Page Down, Home and End move it).
//
// A service lays out in its own units: the program's 640 x 480 pixels
// (pixel_measures), the terminal's cells (cell_measures), or the display's pixels,
// with the width of a line as its font draws it.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/dialog_types.hpp"
#include "dialogs/model_element.hpp"

namespace teeward::dialogs {

struct MessageMeasures {
    int screen_w = 640, screen_h = 480;  // the room the box and its frame have
    // The frame around the box's inside: across (both sides together), above, below.
    int frame_w = 0, frame_top = 0, frame_bottom = 0;
    int char_w = 7, line_h = 16;  // a character across (when no width is given), a line down
    int text_w = 400;             // the widest the text goes before it wraps
    int margin_x = 10;            // left and right of the contents
    int margin_top = 10, text_gap = 10, margin_bottom = 10;  // above the text, to the buttons, below them
    int icon_w = 50, icon_h = 50, icon_gap = 10;
    // A button: its caption's width (without "&") and pad, at least least_w; the
    // shadow a service draws right of and below it; the room between two.
    int button_h = 25, button_least_w = 90, button_pad = 0, button_gap = 10;
    int button_shadow_w = 0, button_shadow_h = 0;
    int caption_pad = 0;  // the box is at least as wide as its caption and this; 0: the caption does not count
    int least_w = 200;
    // A line's width as the service draws it (Latin-1 bytes); empty: char_w a byte.
    std::function<int(std::string_view)> width_of{};
};

// The program's pixels, on a screen of that many pixels.
MessageMeasures pixel_measures(int screen_w = 640, int screen_h = 480);
// Cells of a terminal of that many columns and rows, the frame a title bar of two
// rows, a row below and a column either side.
MessageMeasures cell_measures(int cols, int rows);

struct MessageLayout {
    int w = 0, h = 0;  // the box's inside
    int x = 0, y = 0;  // the whole box, its frame included, centred on the screen
    Rect icon{};       // w 0 without an icon
    Rect text{};       // where the shown lines go
    std::vector<std::string> lines;  // the text wrapped, every line (Latin-1 bytes)
    int shown_lines = 0;             // how many the box shows at once; fewer than lines: it scrolls
    std::vector<Rect> buttons;       // in the style's order, shadows excluded
    bool scrolls() const { return shown_lines < static_cast<int>(lines.size()); }
};

// Lines end at CR, LF or CR LF; a line wider than width breaks at its last blank
// that fits (the blanks there dropped), a word wider than it is cut.
std::vector<std::string> wrap_message(std::string_view text, int width,
                                      const std::function<int(std::string_view)>& width_of);

MessageLayout lay_out_message_box(std::string_view text, std::string_view caption, MessageStyle style,
                                  const MessageMeasures& measures);

}  // namespace teeward::dialogs
