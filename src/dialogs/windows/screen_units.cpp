/*
 * Measures the system's message font and derives from it the cell size by which ScreenUnits scales
 * program pixels. message_font must run before fixed_font, whose height follows from cell_h.
 */
#include "dialogs/windows/screen_units.hpp"

#include <algorithm>

namespace teeward::dialogs::windows {

HFONT message_font(ScreenUnits& units) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    HFONT font = ::CreateFontIndirectW(&metrics.lfMessageFont);
    HDC screen = ::GetDC(nullptr);
    HGDIOBJ old = ::SelectObject(screen, font);
    TEXTMETRICW text{};
    ::GetTextMetricsW(screen, &text);
    // The average width of the letters, as dialog base units reckon it.
    SIZE letters{};
    ::GetTextExtentPoint32W(screen, L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52, &letters);
    ::SelectObject(screen, old);
    ::ReleaseDC(nullptr, screen);
    // Twice the average of the 52 letters, plus one, halved, rounds to the nearest pixel: a width
    // of 390 gives 15, then 8 for an average of 7.5.
    units.cell_w = std::max(1, static_cast<int>((letters.cx / 26 + 1) / 2));
    units.cell_h = std::max(1, static_cast<int>(text.tmHeight + text.tmExternalLeading));
    return font;
}

HFONT fixed_font(const ScreenUnits& units, int& line_height) {
    LOGFONTW fixed{};
    // A negative height asks for the height of the characters without internal leading: a cell of
    // 16 gives -12.
    fixed.lfHeight = -(units.cell_h * 3 / 4);
    fixed.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
    wcscpy(fixed.lfFaceName, L"Courier New");
    HFONT font = ::CreateFontIndirectW(&fixed);
    HDC screen = ::GetDC(nullptr);
    HGDIOBJ old = ::SelectObject(screen, font);
    TEXTMETRICW text{};
    ::GetTextMetricsW(screen, &text);
    ::SelectObject(screen, old);
    ::ReleaseDC(nullptr, screen);
    line_height = std::max(1, static_cast<int>(text.tmHeight));
    return font;
}

}  // namespace teeward::dialogs::windows
