#include "dialogs/desktop/message_box.hpp"

#include <string>

#include <FL/Fl_Widget.H>
#include <FL/fl_ask.H>

#include "dialogs/desktop/display_text.hpp"
#include "dialogs/dialog_service.hpp"

namespace teeward::dialogs::desktop {

std::int16_t show_message_box(std::string_view text, std::string_view caption, std::int16_t style) {
    const int icon = style & 0xF0;
    const int buttons = style & 0x0F;
    Fl_Widget* icon_box = fl_message_icon();
    // The message window keeps an icon label set beforehand.
    if (icon == style::question) {
        icon_box->label("?");
    } else if (icon == style::exclamation) {
        icon_box->label("!");
    } else {
        icon_box->hide();
    }
    const std::string title = title_text(caption);
    fl_message_title(title.c_str());
    const std::string message = label_text(text);
    // fl_choice puts its second button, the default, left of the first.
    std::int16_t pressed = button::ok;
    if (buttons == style::yes_no) {
        pressed = fl_choice("%s", "&No", "&Yes", nullptr, message.c_str()) == 1 ? button::yes : button::no;
    } else if (buttons == style::ok_cancel) {
        pressed = fl_choice("%s", "&Cancel", "&Ok", nullptr, message.c_str()) == 1 ? button::ok
                                                                                    : button::cancel;
    } else {
        fl_choice("%s", nullptr, "&Ok", nullptr, message.c_str());
    }
    icon_box->label(nullptr);
    icon_box->show();
    return pressed;
}

}  // namespace teeward::dialogs::desktop
