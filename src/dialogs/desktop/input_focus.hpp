#pragma once
// The keyboard focus of the display for the window on top.
#include <FL/Fl_Window.H>

namespace teeward::dialogs::desktop {

// Gives the window the display's keyboard focus when the program holds it (or
// nobody does), so that typing goes to the window on top also where no window
// manager hands it over. Never takes the focus from another program.
void give_input_focus(Fl_Window& window);

}  // namespace teeward::dialogs::desktop
