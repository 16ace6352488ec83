#pragma once
// A static text: top-aligned, left or centred, wrapping at word ends.
#include <FL/Fl_Box.H>

#include "dialogs/desktop/control.hpp"
#include "dialogs/dialog_service.hpp"

namespace teeward::dialogs::desktop {

class StaticText final : public Fl_Box, public Control {
public:
    StaticText(int x, int y, int w, int h, Align align, std::string_view text);
    Fl_Widget& widget() override { return *this; }
    std::string text() const override { return text_; }
    void set_text(std::string_view text) override;
    void take_focus() override {}  // a static text never has the focus

private:
    std::string text_;
};

}  // namespace teeward::dialogs::desktop
