#pragma once
// A program window on the terminal: a dialog with a title bar (or only a border)
// that the user cannot close, zoom or open a window menu on. Enter that no control
// took presses the window's default button; Esc does only what the window offers.
#include <functional>

#include <final/final.h>

namespace teeward::dialogs::terminal {

class WindowFrame final : public finalcut::FDialog {
public:
    WindowFrame(finalcut::FWidget* parent, bool title_bar);

    std::function<void()> on_enter;
    std::function<void()> on_escape;

    void onKeyPress(finalcut::FKeyEvent* event) override;
    void onMouseDown(finalcut::FMouseEvent* event) override;
    void onMouseDoubleClick(finalcut::FMouseEvent* event) override;
    void onWindowActive(finalcut::FEvent* event) override;
    void onWindowInactive(finalcut::FEvent* event) override;

protected:
    void draw() override;
    void onClose(finalcut::FCloseEvent* event) override;

private:
    void draw_plain_frame();
    bool title_bar_;
};

}  // namespace teeward::dialogs::terminal
