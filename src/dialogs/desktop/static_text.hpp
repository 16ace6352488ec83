#pragma once
// A static text: top-aligned, left or centred, wrapping at word ends.
#include <FL/Fl_Box.H>

#include "dialogs/desktop/control.hpp"

namespace teeward::dialogs::desktop {

class StaticText final : public Fl_Box, public Control {
public:
    StaticText(int x, int y, int w, int h, Align align);
    Fl_Widget& widget() override { return *this; }
    void show_state(const Element& element) override;

private:
    std::string text_;
    bool shown_ = false;
};

}  // namespace teeward::dialogs::desktop
