#pragma once
// What the user does, as every dialog service hands it to the dialog model: keys,
// and the clicks of a pointer on the controls the service draws. Input is queued
// and applied only when the program asks for its next event, in the window it then
// waits in, so that what is typed while one window gives way to the next reaches
// the next one, in order.
#include <string>
#include <variant>

#include "dialogs/dialog_types.hpp"

namespace teeward::dialogs {

enum class KeyName {
    character,  // a printable character: Key::character
    enter,
    escape,
    interrupt,  // Ctrl-C in the terminal: does what Esc does and types nothing
    tab,
    back_tab,  // Shift+Tab
    up,
    down,
    left,
    right,
    home,
    end,
    page_up,
    page_down,
    backspace,
    del,
    select_all,  // Ctrl+A: the focused field's whole text
    cut,         // Ctrl+X, once the service has copied the field's selection: removes it
};

struct Key {
    KeyName name = KeyName::character;
    char32_t character = 0;  // for KeyName::character
    bool alt = false;        // held with Alt: a mnemonic
    bool shift = false;      // Left, Right, Home and End extend the selection of a field

    static Key typed(char32_t c, bool alt = false) { return {KeyName::character, c, alt, false}; }
    static Key named(KeyName name, bool shift = false) { return {name, 0, false, shift}; }
};

// A click on a button: it gets the focus and is pressed.
struct ClickButton {
    Handle button = 0;
};

// A click on an entry of a list or combo box; twice: a double click.
struct ClickEntry {
    Handle list = 0;
    int index = -1;
    bool twice = false;
};

// A click in an edit field (or the field of a combo box) before character `at`;
// twice: a double click, which selects the word there.
struct ClickField {
    Handle field = 0;
    int at = 0;
    bool twice = false;
};

// Text the service took from its clipboard (Ctrl+V): typed into the focused field,
// or the window's field, as its characters up to the first line end.
struct Paste {
    std::u32string text;
};

// The window's close box (on the desktop).
struct CloseWindow {
    Handle window = 0;
};

// A text view scrolled by its scroll bar or the wheel: the line to show at its top
// (0 the first), which the model keeps in range. The focus stays where it is.
struct ScrollView {
    Handle view = 0;
    int first_line = 0;
};

using UserInput = std::variant<Key, ClickButton, ClickEntry, ClickField, CloseWindow, ScrollView, Paste>;

}  // namespace teeward::dialogs
