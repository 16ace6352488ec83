#pragma once
// The operations of the dialog service. The program drives every window through
// this interface and is given one implementation at start-up (scripted, terminal or
// desktop); it never knows which.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace teeward::platform {
class Console;
}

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

class DialogService {
public:
    virtual ~DialogService() = default;

    // Status: ready if 0 or below.
    virtual std::int16_t connect(std::string_view name, std::int16_t mode) = 0;
    virtual void disconnect() = 0;

    virtual Handle create_window(FrameKind frame, std::string_view caption, int x, int y, int w,
                                 int h) = 0;
    virtual Handle add_static(Handle window, ControlId id, int x, int y, int w, int h, Align align,
                              std::string_view text) = 0;
    virtual Handle add_button(Handle window, ControlId id, int x, int y, int w, int h,
                              bool is_default, std::string_view caption) = 0;
    virtual Handle add_edit(Handle window, ControlId id, int x, int y, int w, int h) = 0;
    virtual Handle add_list(Handle window, ControlId id, int x, int y, int w, int h,
                            bool sorted) = 0;
    virtual Handle add_combo(Handle window, ControlId id, int x, int y, int w, int h) = 0;
    // A text of many lines, ended by "\n", shown from its first line; the user
    // scrolls it when it does not fit.
    virtual Handle add_text_view(Handle window, ControlId id, int x, int y, int w, int h,
                                 std::string_view text) = 0;
    // A line chart of the points in their order, x along the axis and y up it, each
    // point's label under it on the axis and the marked points marked.
    virtual Handle add_chart(Handle window, ControlId id, int x, int y, int w, int h,
                             const std::vector<ChartPoint>& points) = 0;

    virtual void add_list_entry(Handle list, std::string_view text) = 0;
    virtual void add_combo_entry(Handle combo, std::string_view text) = 0;
    // Adds the names of the files matching the pattern (a program path such as
    // "\TEEWRD\*.SCR"), in the order the file system lists them.
    virtual void fill_combo(Handle combo, std::string_view pattern) = 0;
    virtual int count_combo(Handle combo) = 0;
    virtual std::string read_combo_entry(Handle combo, int index) = 0;
    virtual std::string read_list_entry(Handle list, int index) = 0;
    virtual void clear_combo(Handle combo) = 0;
    virtual void select_combo(Handle combo, int index) = 0;  // -1: none
    virtual void select_list(Handle list, int index) = 0;    // -1: none
    virtual int list_selection(Handle list) = 0;

    virtual void set_text(Handle control, std::string_view text) = 0;
    virtual std::string get_text(Handle control) = 0;
    // The first character typed into an edit field or combo box that has no byte
    // in Latin-1 (dialogs/latin1.hpp; get_text gives "?" in its place). A service
    // that takes its texts as bytes never has one.
    virtual std::optional<char32_t> character_without_byte(Handle /*control*/) { return std::nullopt; }
    virtual void select_edit_text(Handle edit, int first, int last) = 0;
    virtual void set_focus(Handle control) = 0;
    // Marks a button as its window's way out (WayOut); a button captioned Cancel or
    // Quit is the way back without a mark. The transcript does not record it.
    virtual void mark_way_out(Handle button, WayOut way) = 0;

    // The next event, or none. It may block briefly when nothing is waiting.
    virtual std::optional<DialogEvent> poll_event() = 0;
    virtual void yield_time_slice() = 0;
    virtual void destroy(Handle handle) = 0;  // a window with its controls, or a control

    // Returns the button pressed.
    virtual MessageButton message_box(std::string_view text, std::string_view caption, MessageStyle style) = 0;

    // The speaker: about 800 Hz for about 0.44 s.
    virtual void beep() = 0;

    // The text console of the error handler, as this service provides it.
    virtual platform::Console& console() = 0;

    // The program ends with this exit status; the service records or tidies up.
    virtual void finish(int status, std::string_view reason) = 0;
};

// Thrown by a service when the program must end at once (a script that ran out, or
// an action of it that does not fit the windows shown); main ends with this status.
struct ServiceEnded {
    int status;
    std::string reason;
};

}  // namespace teeward::dialogs
