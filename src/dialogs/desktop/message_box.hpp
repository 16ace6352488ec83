#pragma once
// A message box of the dialog model on the desktop, laid out by the model
// (dialogs/message_layout.hpp) in the display's pixels with the width of each line
// as the toolkit draws it: an icon mark (question or exclamation) on the left, the
// text in the model's lines beside it, the buttons in a row below, the whole
// centred on the program's window it belongs to. A text taller than the screen
// shows a page of it with a scroll bar; the wheel and the bar scroll it through the
// model.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <FL/Fl_Box.H>
#include <FL/Fl_Scrollbar.H>
#include <FL/Fl_Window.H>

#include "dialogs/desktop/control.hpp"
#include "dialogs/dialog_model.hpp"

namespace teeward::dialogs::desktop {

struct MessagePlaces {
    int w = 0, h = 0;
    std::map<Handle, Rect> controls;  // the text and the buttons
    std::optional<Rect> icon;
    std::vector<std::string> lines;  // the text's lines, Latin-1
    int shown_lines = 0;
};

MessagePlaces lay_out_message(const DialogModel& model, const Element& window);
// Where the box goes: centred on below, or on the screen without it; on the screen.
Rect place_message(const MessagePlaces& places, const Fl_Window* below);
// The icon's mark for the style, or nullptr for none.
const char* message_icon(MessageStyle style);

// The message's text: the model's lines from its top line, as many as the box shows.
class MessageText final : public Fl_Box, public Control {
public:
    MessageText(Feed feed, Handle handle, const Rect& at, std::vector<std::string> lines, int shown);
    Fl_Widget& widget() override { return *this; }
    void show_state(const Element& element) override;
    void draw() override;
    int handle(int event) override;

private:
    static void scroll_bar_moved(Fl_Widget* bar, void* self);

    Feed feed_;
    Handle handle_;
    std::vector<std::string> lines_;  // UTF-8
    int shown_;
    int first_ = 0;
    Fl_Scrollbar* bar_ = nullptr;
};

}  // namespace teeward::dialogs::desktop
