#pragma once
// How a message box of the dialog model is laid out on the desktop: an icon mark
// (question or exclamation) on the left, the text wrapped beside it, and the buttons
// in a row below, the whole centred on the program's window it belongs to.
#include <map>
#include <optional>

#include <FL/Fl_Window.H>

#include "dialogs/dialog_model.hpp"

namespace teeward::dialogs::desktop {

struct MessageLayout {
    int w = 0, h = 0;
    std::map<Handle, Rect> controls;  // the text and the buttons
    std::optional<Rect> icon;
};

MessageLayout lay_out_message(const DialogModel& model, const Element& window);
// Where the box goes: centred on below, or on the screen without it.
Rect place_message(const MessageLayout& layout, const Fl_Window* below);
// The icon's mark for the style, or nullptr for none.
const char* message_icon(MessageStyle style);

}  // namespace teeward::dialogs::desktop
