#pragma once
// One window or control of the dialog model, as the program made it and the user
// changed it. Positions and sizes are the program's own: pixels of a 640 x 480
// screen for a window, of its window's inside for a control.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/dialog_types.hpp"
#include "dialogs/edit_text.hpp"
#include "dialogs/list_entries.hpp"

namespace teeward::dialogs {

enum class ElementKind { window, static_text, button, edit, list, combo, text_view, chart };

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

// What only a window has.
struct WindowPart {
    FrameKind frame = FrameKind::caption_only;
    std::vector<Handle> controls;  // in creation order: the focus order too
    Handle focus = 0;              // the control the focus is on; 0 before any
    // A message box: its buttons' identifiers are the numbers it returns.
    bool message_box = false;
    MessageStyle message_style;
    std::optional<MessageButton> answer;
    // Its text's lines as the service wrapped them, and how many show at once
    // (dialogs/message_layout.hpp); the text element's first_line is the top one.
    int message_lines = 0;
    int message_shown = 0;
    std::string find_prefix;  // what type-to-find has gathered in the focused list
};

struct Element {
    Handle handle = 0;
    ElementKind kind = ElementKind::window;
    Handle window = 0;  // the window of a control; its own handle for a window
    ControlId id = 0;
    Rect rect{};
    Align align = Align::left;
    bool is_default = false;
    std::optional<WayOut> way_out;  // a button marked as its window's way out
    std::string text;  // a window's caption, a static text, a button's caption
    EditText field;    // an edit field, or a combo box's field
    ListEntries entries;  // a list box's, or a combo box's list
    int first_line = 0;              // a text view, a message's text: the line shown at its top
    std::vector<ChartPoint> points;  // a chart's points, in order
    ChartLine second_line;           // a chart's second line (no points: none)
    WindowPart window_part;  // a window's own part
    // Grows with every change the user could see, so that a service draws again
    // only what changed.
    std::uint64_t revision = 0;

    bool is_window() const { return kind == ElementKind::window; }
    bool has_field() const { return kind == ElementKind::edit || kind == ElementKind::combo; }
    bool has_entries() const { return kind == ElementKind::list || kind == ElementKind::combo; }
    bool takes_focus() const {
        return kind != ElementKind::window && kind != ElementKind::static_text && kind != ElementKind::chart;
    }
    // A text view's lines, each without its "\n".
    std::vector<std::string> lines() const;
};

}  // namespace teeward::dialogs
