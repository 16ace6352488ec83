#include "dialogs/desktop/static_text.hpp"

#include "dialogs/desktop/display_text.hpp"

namespace teeward::dialogs::desktop {

StaticText::StaticText(int x, int y, int w, int h, Align align, std::string_view text)
    : Fl_Box(x, y, w, h) {
    // A flat box paints its own background, so a changed text leaves no trace.
    box(FL_FLAT_BOX);
    Fl_Box::align(FL_ALIGN_INSIDE | FL_ALIGN_TOP | FL_ALIGN_WRAP | FL_ALIGN_CLIP |
                  (align == Align::left ? FL_ALIGN_LEFT : FL_ALIGN_CENTER));
    set_text(text);
}

void StaticText::set_text(std::string_view text) {
    text_ = text;
    copy_label(label_text(text).c_str());
    redraw();
}

}  // namespace teeward::dialogs::desktop
