#pragma once
// A message box: the text with its icon mark, a row of buttons (Ok; Ok and
// Cancel; Yes and No), the first of them the default. Esc presses Cancel where
// there is one and does nothing otherwise.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <final/final.h>

#include "dialogs/terminal/cell_layout.hpp"
#include "dialogs/terminal/text_block.hpp"
#include "dialogs/terminal/window_frame.hpp"

namespace teeward::dialogs::terminal {

class MessageBox {
public:
    MessageBox(finalcut::FWidget& root, std::string_view text, std::string_view caption,
               std::int16_t style);
    ~MessageBox();
    MessageBox(const MessageBox&) = delete;
    MessageBox& operator=(const MessageBox&) = delete;

    // Places the box for this screen; the first call also shows it.
    void lay_out(ScreenSize screen);
    std::optional<std::int16_t> pressed() const { return pressed_; }

private:
    struct Choice {
        std::int16_t result;
        const char* caption;
        finalcut::FButton* button = nullptr;
    };

    std::vector<std::wstring> lines_;
    std::size_t caption_cols_ = 0;
    bool icon_ = false;
    std::vector<Choice> choices_;
    WindowFrame* frame_ = nullptr;
    TextBlock* icon_block_ = nullptr;
    TextBlock* text_block_ = nullptr;
    std::optional<std::int16_t> pressed_;
};

}  // namespace teeward::dialogs::terminal
