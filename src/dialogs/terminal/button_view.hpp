#pragma once
// A push button as the terminal draws it: its caption with the mnemonic letter
// underlined, and a shadow right of it and below. The button with the focus is
// drawn reversed between brackets, so that it shows on a terminal without colours
// too. A click is reported; what it does is the dialog model's.
#include <functional>
#include <string>

#include <final/final.h>

namespace teeward::dialogs::terminal {

class ButtonView final : public finalcut::FWidget {
public:
    explicit ButtonView(finalcut::FWidget* parent);

    // caption: as the program wrote it, "&" before the mnemonic.
    void show_state(const std::wstring& caption, bool focused);
    // Its cells across and the row below take the shadow.
    void place(const finalcut::FPoint& at, std::size_t cols);
    // The cell of the caption's first letter, in the widget's own 1-based cells.
    finalcut::FPoint caption_cell() const;

    std::function<void()> on_click;

    void onMouseDown(finalcut::FMouseEvent* event) override;
    void onMouseUp(finalcut::FMouseEvent* event) override;

private:
    void draw() override;
    // The caption without its "&", cut to the cells, and the cells before it.
    std::wstring shown_caption(std::size_t& mnemonic) const;
    std::size_t caption_cols() const { return getWidth() > 0 ? getWidth() - 1 : 0; }
    std::size_t caption_lead(const std::wstring& shown) const { return (caption_cols() - shown.size()) / 2; }

    std::wstring caption_;
    bool focused_ = false;
    bool pressed_ = false;
};

}  // namespace teeward::dialogs::terminal
