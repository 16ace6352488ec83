#pragma once
// Static text: lines drawn as they are (no mnemonic, no markup), each left-aligned
// or centred in the width of the block; for a text view, with a scroll bar.
#include <string>
#include <vector>

#include <final/final.h>

namespace teeward::dialogs::terminal {

class TextBlock final : public finalcut::FWidget {
public:
    explicit TextBlock(finalcut::FWidget* parent);

    void set_lines(std::vector<std::wstring> lines, bool centred);
    // A scroll bar in the last column (a text view longer than its block): the
    // first row shown of all the rows; none when all is 0.
    void set_scroll_bar(int first, int all);

private:
    void draw() override;
    void draw_scroll_bar();

    std::vector<std::wstring> lines_;
    bool centred_ = false;
    int first_ = 0;
    int all_ = 0;
};

}  // namespace teeward::dialogs::terminal
