#pragma once
// The program's 640 x 480 screen inside the main window: one unit of the program's
// layout is scale device-independent pixels, the whole centred in the window. Qt's
// own high-DPI scaling turns those into the display's pixels.
#include <cmath>

#include <QRect>

#include "dialogs/model_element.hpp"

namespace teeward::dialogs::qt {

inline constexpr int program_w = 640, program_h = 480;
// The layout is drawn for a dialog font of about this many units.
inline constexpr int font_units = 12;
// A framed window's caption bar and frame, in units. The caption stays on the
// program's screen: a window is never placed above frame_top or left of frame_side.
inline constexpr int frame_top = 20, frame_side = 1;

struct ProgramScale {
    double scale = 1.0;
    int left = 0, top = 0;  // where the program's screen starts in the window

    static ProgramScale fitting(int window_w, int window_h) {
        ProgramScale s;
        s.scale = std::max(0.25, std::min(window_w / double(program_w), window_h / double(program_h)));
        s.left = (window_w - px(s.scale, program_w)) / 2;
        s.top = (window_h - px(s.scale, program_h)) / 2;
        return s;
    }
    static int px(double scale, int units) { return static_cast<int>(std::lround(units * scale)); }
    int px(int units) const { return px(scale, units); }
    // A rectangle of units, relative to an origin of units.
    QRect rect(const Rect& r) const {
        const int x0 = px(r.x), y0 = px(r.y);
        return {x0, y0, px(r.x + r.w) - x0, px(r.y + r.h) - y0};
    }
};

}  // namespace teeward::dialogs::qt
