#pragma once
// From the program's pixels to the terminal's cells. The program places its windows
// on a 640 x 480 screen; each window is scaled to the terminal so that larger
// terminals get larger windows, then adjusted so that every control shows its
// content (a button its caption, a text all its lines wrapped to its width, a list
// its widest entry where the screen is wide enough), controls keep their order
// across and down and never overlap, and the window fits the screen.
#include <string>
#include <vector>

#include "dialogs/dialog_types.hpp"

namespace teeward::dialogs::terminal {

inline constexpr int pixel_screen_width = 640;
inline constexpr int pixel_screen_height = 480;

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// 0-based cells.
struct CellRect {
    int col = 0, row = 0, cols = 0, rows = 0;
    friend bool operator==(const CellRect&, const CellRect&) = default;
};

// A 0-based cell of the screen.
struct CellPoint {
    int col = 0, row = 0;
    friend bool operator==(const CellPoint&, const CellPoint&) = default;
};

struct ScreenSize {
    int cols = 80, rows = 24;
    friend bool operator==(const ScreenSize&, const ScreenSize&) = default;
};

enum class Shape {
    text,    // static text: wraps to its width, a row a line
    button,  // one row, with a shadow right and below
    edit,    // one row, with a shadow right and below
    list,    // bordered list
    combo,   // an edit row with its shadow over a bordered list
};

struct ControlShape {
    PixelRect pixels;
    Shape shape = Shape::text;
    int content_cols = 0;             // cells across the content needs (caption, widest entry)
    std::vector<std::wstring> lines;  // a text's lines before wrapping
    friend bool operator==(const ControlShape&, const ControlShape&) = default;
};

struct WindowShape {
    PixelRect pixels;  // the window's client area, on the program's screen
    bool title_bar = true;
    std::vector<ControlShape> controls;
    friend bool operator==(const WindowShape&, const WindowShape&) = default;
};

struct WindowCells {
    CellRect outer;                  // the whole window on the screen, frame included
    std::vector<CellRect> controls;  // in the client area, in the order of the shape
    std::vector<std::vector<std::wstring>> text_lines;  // each text control's lines, wrapped
};

// Rows taken by the frame above and below the client area, and columns either side.
int frame_top(bool title_bar);
inline constexpr int frame_bottom = 1;
inline constexpr int frame_side = 1;

WindowCells lay_out(const WindowShape& window, ScreenSize screen);

// A message box as the model lays it out (dialogs/message_layout.hpp), in cells:
// its text wrapped at blanks, an icon mark before it, a row of buttons below, the
// box within the screen. A text taller than the screen shows the lines from
// first_line that fit.
struct MessageShape {
    std::string text;
    std::string caption;
    MessageStyle style;
    int first_line = 0;
    friend bool operator==(const MessageShape&, const MessageShape&) = default;
};

struct MessageCells {
    CellRect outer;
    CellRect icon;
    CellRect text;
    std::vector<std::wstring> text_lines;  // the lines shown, as the terminal draws them
    std::vector<CellRect> buttons;
    int line_count = 0;  // every line of the wrapped text
};

MessageCells lay_out_message(const MessageShape& message, ScreenSize screen);

}  // namespace teeward::dialogs::terminal
