#pragma once
// What the scripted service shows: its windows and controls with their texts,
// entries and selections, in the order they were created.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/dialog_service.hpp"
#include "dialogs/mnemonic.hpp"

namespace teeward::dialogs {

enum class Kind { window, static_text, button, edit, list, combo };

struct Element {
    Handle handle = 0;
    Kind kind = Kind::window;
    Handle window = 0;  // the window of a control; 0 for a window
    ControlId id = 0;
    std::string text{};  // caption, static text, edit text, the combo's edit field
    std::vector<std::string> entries{};
    int selection = -1;
    bool sorted = false;

    // Appends, or in a sorted list inserts after the entries not greater (byte
    // order); the selected entry stays selected.
    void add_entry(std::string entry);
    // An index outside the entries selects none; a combo shows the selected entry
    // in its edit field and clears it when none is selected.
    void select(int index);
    std::string entry(int index) const;  // "" outside the entries
    std::optional<int> find_entry(std::string_view entry) const;
};

class Screen {
public:
    // Gives the element its handle: 1, 2, 3, ... never reused while handles up to
    // 32767 remain, then the lowest free one.
    Handle add(Element element);
    Element* find(Handle handle);
    // A window goes with its controls.
    void destroy(Handle handle);

    // The most recently created window not destroyed; 0 when there is none.
    Handle current_window() const;
    // The first button of the window whose caption equals `caption` once every "&"
    // is removed from both.
    Element* button(Handle window, std::string_view caption);
    Element* control_with_id(Handle window, ControlId id);
    // The first control of the window of one of the two kinds.
    Element* first_of(Handle window, Kind kind, Kind other);

private:
    Handle new_handle();

    std::vector<Element> elements_;  // creation order
    int next_handle_ = 1;
};

}  // namespace teeward::dialogs
