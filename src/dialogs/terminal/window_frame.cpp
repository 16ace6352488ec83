/*
 * Draws a program window as a toolkit dialog that stays open, with either the toolkit's title bar
 * or a bare border. Without a title bar, each event in which the base class would paint one is
 * followed by drawing the border again.
 */
#include "dialogs/terminal/window_frame.hpp"

#include "dialogs/terminal/cell_layout.hpp"

namespace teeward::dialogs::terminal {

WindowFrame::WindowFrame(finalcut::FWidget* parent, bool title_bar)
    : FDialog(parent), title_bar_(title_bar) {
    setTitlebarButtonVisibility(false);
    setResizeable(false);
    setMinimizable(false);
    // Children are placed inside the padding, and the dialog's default leaves room for a title bar
    // that is not there.
    if (!title_bar_) setTopPadding(frame_top(false));
}

void WindowFrame::onMouseDown(finalcut::FMouseEvent* event) {
    if (event->getY() == 1 && event->getX() < 4) return;  // where the window menu button was
    FDialog::onMouseDown(event);
}

void WindowFrame::onMouseDoubleClick(finalcut::FMouseEvent*) {
    // A double click on the title would close or zoom the window.
}

void WindowFrame::onWindowActive(finalcut::FEvent* event) {
    if (title_bar_) {
        FDialog::onWindowActive(event);
        return;
    }
    // Output is held until the border is back, so that the title bar drawn in between never shows.
    setTerminalUpdates(TerminalUpdate::Stop);
    FDialog::onWindowActive(event);  // draws a title bar over the border
    draw_plain_frame();
    setTerminalUpdates(TerminalUpdate::Start);
}

void WindowFrame::onWindowInactive(finalcut::FEvent* event) {
    if (title_bar_) {
        FDialog::onWindowInactive(event);
        return;
    }
    setTerminalUpdates(TerminalUpdate::Stop);
    FDialog::onWindowInactive(event);
    draw_plain_frame();
    setTerminalUpdates(TerminalUpdate::Start);
}

void WindowFrame::draw() {
    if (title_bar_) {
        FDialog::draw();
        return;
    }
    setColor();
    clearArea();
    draw_plain_frame();
    if (getFlags().shadow) finalcut::drawShadow(this);
}

// An ignored close event leaves the dialog open; the program alone ends the window.
void WindowFrame::onClose(finalcut::FCloseEvent* event) { event->ignore(); }

void WindowFrame::draw_plain_frame() {
    setColor();
    finalcut::drawBorder(this, finalcut::FRect{finalcut::FPoint{1, 1}, getSize()});
}

}  // namespace teeward::dialogs::terminal
