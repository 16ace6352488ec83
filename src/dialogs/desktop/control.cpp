/*
 * Hands the keyboard focus to whichever widget widget() returns.
 */
#include "dialogs/desktop/control.hpp"

#include <FL/Fl_Widget.H>

namespace teeward::dialogs::desktop {

void Control::take_focus() { widget().take_focus(); }

}  // namespace teeward::dialogs::desktop
