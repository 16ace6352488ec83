#pragma once
// What a key pressed on the display is to the dialog model, which decides what it
// does (dialogs/README.md). The widgets never see keys.
#include <string>
#include <vector>

#include "dialogs/user_input.hpp"

namespace teeward::dialogs::desktop {

// One key event as the toolkit reports it.
struct KeyStroke {
    int key = 0;       // Fl::event_key(): a key symbol, letters in lower case
    std::string text{};  // Fl::event_text(): the UTF-8 it types
    bool alt = false;
    bool shift = false;
    bool ctrl = false;
};

// The model's keys for it: none for a modifier alone, a key the program has no use
// for, or Ctrl with another key (the field's own copying stays the toolkit's).
std::vector<Key> model_keys(const KeyStroke& press);
// The key event being handled.
KeyStroke current_key_stroke();

}  // namespace teeward::dialogs::desktop
