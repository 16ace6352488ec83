#pragma once
// What the service asks of every control, whatever widget shows it.
#include <optional>
#include <string>
#include <string_view>

class Fl_Widget;

namespace teeward::dialogs::desktop {

class Control {
public:
    virtual ~Control() = default;
    virtual Fl_Widget& widget() = 0;
    // The control's text in the program's bytes.
    virtual std::string text() const = 0;
    virtual void set_text(std::string_view text) = 0;
    // Gives the keyboard focus to the control (the edit field of a combo box).
    virtual void take_focus();
};

// List boxes and the list of a combo box.
class EntryList {
public:
    virtual ~EntryList() = default;
    virtual void add_entry(std::string_view text) = 0;
    virtual int count() const = 0;
    virtual std::string entry(int index) const = 0;  // 0-based; empty when there is none
    virtual void select(int index) = 0;              // -1: none
    virtual int selection() const = 0;               // -1: none
    virtual void clear() = 0;
};

// Edit fields, alone or in a combo box.
class EditText {
public:
    virtual ~EditText() = default;
    virtual void select_text(int first, int last) = 0;
    // The first typed character that has no byte in Latin-1, which text() gives as "?".
    virtual std::optional<char32_t> character_without_byte() const = 0;
};

}  // namespace teeward::dialogs::desktop
