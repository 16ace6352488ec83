#include "dialogs/desktop/static_text.hpp"

#include "dialogs/desktop/display_text.hpp"

namespace teeward::dialogs::desktop {

StaticText::StaticText(int x, int y, int w, int h, Align align) : Fl_Box(x, y, w, h) {
    // A flat box paints its own background, so a changed text leaves no trace.
    box(FL_FLAT_BOX);
    Fl_Box::align(FL_ALIGN_INSIDE | FL_ALIGN_TOP | FL_ALIGN_WRAP | FL_ALIGN_CLIP |
                  (align == Align::left ? FL_ALIGN_LEFT : FL_ALIGN_CENTER));
}

void StaticText::show_state(const Element& element) {
    if (shown_ && element.text == text_) return;
    shown_ = true;
    text_ = element.text;
    copy_label(label_text(text_).c_str());
    redraw();
}

}  // namespace teeward::dialogs::desktop
