#include "dialogs/desktop/event_filter.hpp"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include "dialogs/desktop/input_focus.hpp"

namespace teeward::dialogs::desktop {
namespace {

int filter(int event, Fl_Window* window) {
    if (event == FL_CLOSE) return 1;
    if ((event == FL_KEYBOARD || event == FL_SHORTCUT) && Fl::event_key() == FL_Escape) return 1;
    const int used = Fl::handle_(event, window);
    if (event == FL_SHOW && window && window == Fl::modal()) give_input_focus(*window);
    return used;
}

}  // namespace

void install_event_filter() { Fl::event_dispatch(filter); }

}  // namespace teeward::dialogs::desktop
