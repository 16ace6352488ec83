#pragma once
// The words of the program's dialogs: handles, frames, events, message box styles,
// chart points. The dialog model, the operations and every screen share them.
#include <cstdint>
#include <string>
#include <vector>

namespace teeward::dialogs {

using Handle = std::int16_t;     // a window or a control, as the service returned it
using ControlId = std::int16_t;  // the identifier the program gave a control

enum class FrameKind : std::int16_t {
    caption_system_menu = 0,  // caption with system menu and minimise box
    caption_only = 1,
    no_caption = 2,  // dialog frame without caption
};

enum class Align : std::int16_t { left = 0, centred = 1 };

// What a dialog event tells.
enum class EventKind : std::int16_t {
    command,  // a control was used
    key,      // a key was pressed in the window: its key code is the event's id
};

inline constexpr std::int16_t enter_key = 13;  // the key code of Enter

// What a command event from a list or combo box adds.
enum class Notification : std::int16_t {
    none,
    selection_changed,  // the user moved the selection
    double_click,       // on an entry
};

struct DialogEvent {
    Handle window = 0;
    EventKind kind = EventKind::command;
    std::int16_t id = 0;  // control identifier, or key code for a key event
    Notification notification = Notification::none;
};

// A button that is a window's way out, whatever its caption says: Esc (and Ctrl-C in
// the terminal) and the close box press the way back (a menu's way to the menu
// before); the close box alone presses the way out of the program.
enum class WayOut : std::int16_t { back, program };

// One point of a chart: where it stands along the axis and up it, the label written
// under it on the axis, and whether it is marked.
struct ChartPoint {
    int x = 0;
    double y = 0.0;
    std::string label;
    bool marked = false;
    friend bool operator==(const ChartPoint&, const ChartPoint&) = default;
};

// A second line on a chart, drawn beside the first so that it can be told from it
// without colour (dashed, its points another mark): the name its legend entry gives
// it and its points (their `marked` unused). A chart without one has no points here.
struct ChartLine {
    std::string name;
    std::vector<ChartPoint> points;
    friend bool operator==(const ChartLine&, const ChartLine&) = default;
};

// A message box's style is its icon and its buttons, written icon + buttons
// (style::question + style::yes_no). Each value is the number that part adds to the
// style's number, which a transcript records (style_number).
enum class MessageIcon : std::int16_t { no_icon = 0, question = 32, exclamation = 48 };
enum class MessageButtons : std::int16_t { ok = 0, ok_cancel = 1, yes_no = 4 };

struct MessageStyle {
    MessageIcon icon = MessageIcon::no_icon;
    MessageButtons buttons = MessageButtons::ok;
    friend bool operator==(const MessageStyle&, const MessageStyle&) = default;
};

constexpr MessageStyle operator+(MessageIcon icon, MessageButtons buttons) { return {icon, buttons}; }

constexpr std::int16_t style_number(MessageStyle style) {
    return static_cast<std::int16_t>(static_cast<std::int16_t>(style.icon) + static_cast<std::int16_t>(style.buttons));
}

// The parts' names where a style is written.
namespace style {
using enum MessageIcon;
using enum MessageButtons;
}  // namespace style

// The button a message box returns; each value is the number a transcript records.
enum class MessageButton : std::int16_t { ok = 1, cancel = 2, yes = 6, no = 7 };

// Thrown by a screen when the program must end at once (a script that ran out, or
// an action of it that does not fit the windows shown); main ends with this status.
struct ServiceEnded {
    int status;
    std::string reason;
};

}  // namespace teeward::dialogs
