#pragma once
// A program window on the terminal: a dialog with a title bar (or only a border)
// that the user cannot close, zoom or open a window menu on. Its keys never reach it:
// the dialog model has them all.
#include <final/final.h>

namespace teeward::dialogs::terminal {

class WindowFrame final : public finalcut::FDialog {
public:
    WindowFrame(finalcut::FWidget* parent, bool title_bar);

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
