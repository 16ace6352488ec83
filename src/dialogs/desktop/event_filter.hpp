#pragma once
// Events every window of the service sees the same way.
namespace teeward::dialogs::desktop {

// Esc and the close box end no window, message boxes included; a newly mapped
// window on top gets the keyboard focus.
void install_event_filter();

}  // namespace teeward::dialogs::desktop
