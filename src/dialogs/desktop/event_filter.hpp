#pragma once
// Events every window of the service sees the same way.
#include <functional>

#include "dialogs/desktop/desktop_keys.hpp"

namespace teeward::dialogs::desktop {

// Every key goes to on_key instead of a widget (the dialog model decides what it
// does); a newly mapped window on top gets the keyboard focus.
void install_event_filter(std::function<void(const KeyStroke&)> on_key);

}  // namespace teeward::dialogs::desktop
