#pragma once
// A list box as the terminal draws it: a border, one entry a row, the selected one
// reversed (marked too while the list has the focus) and kept in view, a
// scroll bar on the right border when the entries do not all fit. Clicks on an
// entry are reported; the wheel scrolls.
#include <functional>
#include <string>
#include <vector>

#include <final/final.h>

namespace teeward::dialogs::terminal {

class ListView final : public finalcut::FWidget {
public:
    explicit ListView(finalcut::FWidget* parent);

    void show_entries(std::vector<std::wstring> lines);
    void show_selection(int selected, bool focused);
    // The entries shown at once.
    int rows() const { return getHeight() > 2 ? static_cast<int>(getHeight()) - 2 : 1; }
    void place(const finalcut::FPoint& at, const finalcut::FSize& size);
    // The cell of the selected entry's mark (of the first row when none is
    // selected or shown), in the widget's own 1-based cells.
    finalcut::FPoint selection_cell() const;

    std::function<void(int index, bool twice)> on_click;

    void onMouseDown(finalcut::FMouseEvent* event) override;
    void onMouseDoubleClick(finalcut::FMouseEvent* event) override;
    void onWheel(finalcut::FWheelEvent* event) override;

private:
    void draw() override;
    static wchar_t focus_mark();
    void draw_scroll_bar();
    void keep_selection_shown();
    int entry_at(int y) const;  // -1 outside the entries

    std::vector<std::wstring> lines_;
    int selected_ = -1;
    bool focused_ = false;
    int top_ = 0;  // the first entry shown
};

}  // namespace teeward::dialogs::terminal
