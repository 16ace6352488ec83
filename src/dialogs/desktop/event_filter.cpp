#include "dialogs/desktop/event_filter.hpp"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include "dialogs/desktop/input_focus.hpp"

namespace teeward::dialogs::desktop {
namespace {

std::function<void(const KeyStroke&)> key_sink;

int filter(int event, Fl_Window* window) {
    if (event == FL_KEYBOARD) {
        if (key_sink) key_sink(current_key_stroke());
        return 1;
    }
    // The toolkit tries a key no widget took as a shortcut: it was the model's already.
    if (event == FL_SHORTCUT || event == FL_KEYUP) return 1;
    const int used = Fl::handle_(event, window);
    if (event == FL_SHOW && window && window == Fl::modal()) give_input_focus(*window);
    return used;
}

}  // namespace

void install_event_filter(std::function<void(const KeyStroke&)> on_key) {
    key_sink = std::move(on_key);
    Fl::event_dispatch(filter);
}

}  // namespace teeward::dialogs::desktop
