#pragma once
// The program lays its windows out in the pixels of a 640 x 480 screen of 80 x 30
// character cells of 8 x 16. Here they are dialog units of the message font at the
// screen's DPI: a cell of the program is a character cell of that font, so that
// every text fits the place it was given, at any DPI.
#include <windows.h>

#include "dialogs/model_element.hpp"

namespace teeward::dialogs::windows {

struct ScreenUnits {
    int cell_w = 8;   // the font's average character width in device pixels
    int cell_h = 16;  // and its height

    int x(int program_x) const { return MulDiv(program_x, cell_w, 8); }
    int y(int program_y) const { return MulDiv(program_y, cell_h, 16); }
    RECT rect(const Rect& r) const { return {x(r.x), y(r.y), x(r.x + r.w), y(r.y + r.h)}; }
};

// The message font of the system at the screen's DPI, and its units; the font is
// the caller's to delete.
HFONT message_font(ScreenUnits& units);
// A fixed-width font of the same height, for report columns, and the height of its
// lines.
HFONT fixed_font(const ScreenUnits& units, int& line_height);

}  // namespace teeward::dialogs::windows
