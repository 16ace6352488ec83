#pragma once
// The one model of the program's windows and controls (src/dialogs/README.md). The
// dialog operations change it as the program asks; a screen draws it and hands it
// what the user does, which it turns into the program's dialog events by the same
// rules on every screen.
//
// Windows stack in creation order, the newest on top: the program waits in the top
// one, and only it takes input. A message box is a window of its own on top while
// it is shown; its window and buttons have negative handles, so that the handles
// the program is given stay 1, 2, 3, ...
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/dialog_types.hpp"
#include "dialogs/handle_pool.hpp"
#include "dialogs/model_element.hpp"
#include "dialogs/user_input.hpp"

namespace teeward::dialogs {

// The caption a service shows for a window's: the program's name where the window
// has none of its own, so that every window can be told on a task bar.
inline std::string_view shown_caption(std::string_view caption) { return caption.empty() ? "Teeward" : caption; }

struct ControlSpec {
    ElementKind kind = ElementKind::static_text;
    ControlId id = 0;
    Rect rect{};
    std::string_view text{};  // a static text or a caption
    Align align = Align::left;
    bool is_default = false;
    bool sorted = false;
    std::vector<ChartPoint> points{};  // a chart
    ChartLine second_line{};           // a chart's second line, if it has one
};

class DialogModel {
public:
    // ---------------------------------------------------------------- the program's side
    Handle create_window(FrameKind frame, std::string_view caption, Rect rect);
    // 0 when there is no such window.
    Handle add_control(Handle window, const ControlSpec& spec);

    // Lists and combo boxes; a handle of another kind changes nothing and reads as empty.
    void add_entry(Handle control, std::string_view text);
    // A combo box's field is emptied too.
    void clear_entries(Handle control);
    // A combo box shows the selected entry in its field, selected; none empties it.
    void select_entry(Handle control, int index);
    int selection(Handle control) const;
    int entry_count(Handle control) const;
    std::string entry(Handle control, int index) const;

    // A window's caption, a static text, a button's caption or a field's text.
    void set_text(Handle handle, std::string_view text);
    std::string text(Handle handle) const;  // "" for an unknown handle
    std::optional<char32_t> character_without_byte(Handle field) const;
    void select_text(Handle field, int first, int last);
    void set_focus(Handle control);
    // A button of another kind is left as it is.
    void mark_way_out(Handle button, WayOut way);
    // A window with its controls, or one control.
    void destroy(Handle handle);

    // A message box on top of everything: its text, its buttons for the style
    // (dialogs/message_buttons.hpp), the first of them the default and focused.
    Handle open_message_box(std::string_view text, std::string_view caption, MessageStyle style);
    // The button pressed, once one is.
    std::optional<MessageButton> message_answer() const;
    void close_message_box();
    // The service's layout of the message box's text: all its lines and the lines shown
    // at once. When fewer show, Page Up, Page Down, Home, End and the service's scroll
    // (ScrollView of the text) move the text's first_line.
    void set_message_lines(int lines, int shown);

    // ---------------------------------------------------------------- what services draw
    const Element* find(Handle handle) const;
    // The newest window; 0 when none is shown.
    Handle top_window() const { return stack_.empty() ? 0 : stack_.back(); }
    const std::vector<Handle>& windows() const { return stack_; }  // oldest first
    // The control with the focus in the window: the one last given it, else the
    // first that can take it; 0 when none can.
    Handle focus(Handle window) const;
    // Grows with every change; an element's revision is the value of its last change.
    std::uint64_t revision() const { return revision_; }
    // The rows a list shows at once, which Page Up and Page Down move by. A service
    // that draws the list tells it; until then it is reckoned from the height.
    void set_page_rows(Handle list, int rows);
    int page_rows(Handle list) const;

    // ---------------------------------------------------------------- the user's side
    void feed(const UserInput& input) { input_.push_back(input); }
    // An event as a script names it (a click on a control, the Enter key event),
    // handed to the program as it is, past the key rules.
    void post(const DialogEvent& event) { events_.push_back(event); }
    bool input_waiting() const { return !input_.empty(); }
    // The next event for the program: one already made, else what the input waiting
    // makes, applied in order to the top window until an event comes of it or a
    // message box is answered. Input stays queued while the top window takes none
    // (a notice that only shows text) or no window is shown; events stay queued while
    // a message box is shown, which the program learns of by message_answer.
    std::optional<DialogEvent> next_event();

private:
    Element* element(Handle handle);
    Element& change(Element& element);
    Element* control_in(Handle window, Handle control);
    void remove(Handle handle);
    bool takes_input(const Element& window) const;

    // What a key or click does (key_rules.cpp).
    void apply(const UserInput& input, Element& window);
    void apply_key(const Key& key, Element& window);
    void press(Element& window, Element& button);
    void focus_on(Element& window, Element& control, bool by_keyboard);
    void move_focus(Element& window, int step);
    void type_into(Element& window, Element& field, char32_t c);
    void press_mnemonic(Element& window, char32_t c);
    void press_enter(Element& window, Element* focused);
    void move_in_list(Element& window, Element& list, int rows);
    void scroll_text(Element& view, int rows);
    bool scroll_message(Element& window, const Key& key);
    void scroll_message_to(Element& window, Element& text, int first);
    void find_in_list(Element& window, Element& list, char32_t c);
    void select_by_user(Element& window, Element& list, int index, Notification notification);
    bool edit_key(const Key& key, Element& field);
    Element* first_field(Element& window);
    Element* escape_button(Element& window);
    Element* close_button(Element& window);

    std::map<Handle, Element> elements_;
    std::vector<Handle> stack_;
    HandlePool handles_;
    std::map<Handle, int> page_rows_;
    std::deque<DialogEvent> events_;
    std::deque<UserInput> input_;
    std::uint64_t revision_ = 0;
    Handle message_box_ = 0;
};

}  // namespace teeward::dialogs
