#pragma once
// An edit field with a selected range: the selection is shown reversed, and typing,
// Backspace or Delete replace it, so that an answer offered as the default is
// replaced by what the user types; tabbing into the field selects all of it. The
// toolkit's line edit has no selection; this gives it the part the program relies
// on.
#include <functional>
#include <string>

#include <final/final.h>

namespace teeward::dialogs::terminal {

class TextField final : public finalcut::FLineEdit {
public:
    explicit TextField(finalcut::FWidget* parent);

    std::function<void()> on_enter;

    void set_content(const std::wstring& text);  // drops the selection
    std::wstring content() const;
    void select(int first, int last);
    // Draws the field again, with its selection.
    void refresh();

    void onKeyPress(finalcut::FKeyEvent* event) override;
    void onMouseDown(finalcut::FMouseEvent* event) override;
    void onFocusIn(finalcut::FFocusEvent* event) override;
    void onFocusOut(finalcut::FFocusEvent* event) override;

private:
    bool has_selection() const { return last_ > first_; }
    void replace_selection();
    void paint_selection();

    std::size_t first_ = 0;
    std::size_t last_ = 0;
};

}  // namespace teeward::dialogs::terminal
