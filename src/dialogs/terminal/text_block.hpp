#pragma once
// Static text: lines drawn as they are (no mnemonic, no markup), each left-aligned
// or centred in the width of the block.
#include <string>
#include <vector>

#include <final/final.h>

namespace teeward::dialogs::terminal {

class TextBlock final : public finalcut::FWidget {
public:
    explicit TextBlock(finalcut::FWidget* parent);

    void set_lines(std::vector<std::wstring> lines, bool centred);

private:
    void draw() override;

    std::vector<std::wstring> lines_;
    bool centred_ = false;
};

}  // namespace teeward::dialogs::terminal
