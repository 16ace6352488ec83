#pragma once
// What a key pressed in the main window is to the dialog model, which decides what
// it does (dialogs/README.md). The widgets never see keys.
#include <vector>

#include <QKeyEvent>

#include "dialogs/user_input.hpp"

namespace teeward::dialogs::qt {

// The model's keys for it: none for a modifier alone, a key the program has no use
// for, or Ctrl with another key than A (the clipboard's keys are the screen's).
std::vector<Key> model_keys(const QKeyEvent& press);

}  // namespace teeward::dialogs::qt
