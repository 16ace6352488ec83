#pragma once
// A text of many lines in a fixed-width font (its columns line up), read-only,
// with a scroll bar when it is longer than its box. The line at its top is the
// dialog model's: the keys scroll it there (dialogs/README.md), and the scroll bar
// and the wheel ask the model to. A click in the text does nothing.
#include <string>

#include <FL/Fl_Text_Buffer.H>
#include <FL/Fl_Text_Display.H>

#include "dialogs/desktop/control.hpp"

namespace teeward::dialogs::desktop {

// The text the display shows, which must outlive it: as a base before it, it is
// made first and destroyed last.
struct TextBuffer {
    Fl_Text_Buffer text;
};

class TextView final : private TextBuffer, public Fl_Text_Display, public Control {
public:
    TextView(Feed feed, Handle handle, int x, int y, int w, int h);

    Fl_Widget& widget() override { return *this; }
    void show_state(const Element& element) override;
    int page_rows() const override;
    int handle(int event) override;
    void draw() override;

private:
    static void scroll_bar_moved(Fl_Widget* bar, void* self);
    void ask_for_top(int first_line);
    int last_top() const;

    Feed feed_;
    Handle handle_;
    std::string shown_text_;
    bool wide_ = false;  // a line too long for the box even in the smallest size
    int lines_ = 0;
    int shown_first_ = -1;  // the model's top line last shown
    int asked_first_ = 0;   // the top line last asked of the model
};

}  // namespace teeward::dialogs::desktop
