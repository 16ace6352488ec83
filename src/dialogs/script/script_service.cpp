#include "dialogs/script/script_service.hpp"

#include <array>
#include <istream>
#include <limits>
#include <ostream>
#include <span>
#include <string>

#include "dialogs/script/screen.hpp"
#include "dialogs/script/script.hpp"
#include "dialogs/script/script_console.hpp"
#include "dialogs/script/transcript.hpp"

namespace teeward::dialogs {

namespace {

struct MessageButton {
    std::string_view caption;
    std::int16_t number;
};

constexpr std::array<MessageButton, 1> ok_only{{{"Ok", button::ok}}};
constexpr std::array<MessageButton, 2> ok_cancel{{{"Ok", button::ok}, {"Cancel", button::cancel}}};
constexpr std::array<MessageButton, 2> yes_no{{{"Yes", button::yes}, {"No", button::no}}};

// The buttons of a message box style; a button code other than the three the
// program uses shows Ok alone.
std::span<const MessageButton> message_buttons(std::int16_t message_style) {
    switch (message_style & 0x0F) {
        case style::ok_cancel: return ok_cancel;
        case style::yes_no: return yes_no;
        default: return ok_only;
    }
}

std::string in_quotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

class ScriptService final : public DialogService {
public:
    ScriptService(platform::FileSystem& fs, std::istream& script, std::ostream& transcript)
        : fs_(fs), script_(script), transcript_(transcript), console_(script_, transcript_) {}

    std::int16_t connect(std::string_view name, std::int16_t mode) override {
        transcript_.write({{"op", "connect"}, {"name", text(name)}, {"mode", mode}});
        return 0;
    }

    void disconnect() override { transcript_.write({{"op", "disconnect"}}); }

    Handle create_window(FrameKind frame, std::string_view caption, int x, int y, int w,
                         int h) override {
        const Handle handle = screen_.add({.kind = Kind::window, .text = std::string(caption)});
        transcript_.write({{"op", "window"},
                           {"handle", handle},
                           {"frame", static_cast<int>(frame)},
                           {"caption", text(caption)},
                           {"x", x},
                           {"y", y},
                           {"w", w},
                           {"h", h}});
        return handle;
    }

    Handle add_static(Handle window, ControlId id, int x, int y, int w, int h, Align align,
                      std::string_view static_text) override {
        const Handle handle = add_control(Kind::static_text, window, id, static_text);
        auto line = control_line("static", handle, window, id, x, y, w, h);
        line["align"] = static_cast<int>(align);
        line["text"] = text(static_text);
        transcript_.write(line);
        return handle;
    }

    Handle add_button(Handle window, ControlId id, int x, int y, int w, int h, bool is_default,
                      std::string_view caption) override {
        const Handle handle = add_control(Kind::button, window, id, caption);
        auto line = control_line("button", handle, window, id, x, y, w, h);
        line["default"] = is_default ? 1 : 0;
        line["caption"] = text(caption);
        transcript_.write(line);
        return handle;
    }

    Handle add_edit(Handle window, ControlId id, int x, int y, int w, int h) override {
        const Handle handle = add_control(Kind::edit, window, id);
        transcript_.write(control_line("edit", handle, window, id, x, y, w, h));
        return handle;
    }

    Handle add_list(Handle window, ControlId id, int x, int y, int w, int h, bool sorted) override {
        const Handle handle = add_control(Kind::list, window, id, {}, sorted);
        auto line = control_line("list", handle, window, id, x, y, w, h);
        line["sorted"] = sorted ? 1 : 0;
        transcript_.write(line);
        return handle;
    }

    Handle add_combo(Handle window, ControlId id, int x, int y, int w, int h) override {
        const Handle handle = add_control(Kind::combo, window, id);
        transcript_.write(control_line("combo", handle, window, id, x, y, w, h));
        return handle;
    }

    void add_list_entry(Handle list, std::string_view entry) override { add_entry(list, entry); }
    void add_combo_entry(Handle combo, std::string_view entry) override { add_entry(combo, entry); }

    void fill_combo(Handle combo, std::string_view pattern, int /*attribute: normal files*/) override {
        const std::vector<std::string> names = fs_.list(pattern);
        TranscriptLine entries = TranscriptLine::array();
        for (const auto& name : names) {
            entries.push_back(text(name));
            if (Element* e = screen_.find(combo)) e->add_entry(name);
        }
        transcript_.write(
            {{"op", "fill"}, {"control", combo}, {"pattern", text(pattern)}, {"entries", entries}});
    }

    int count_combo(Handle combo) override {
        const Element* e = screen_.find(combo);
        return e ? static_cast<int>(e->entries.size()) : 0;
    }

    std::string read_combo_entry(Handle combo, int index) override { return entry(combo, index); }
    std::string read_list_entry(Handle list, int index) override { return entry(list, index); }

    void clear_combo(Handle combo) override {
        transcript_.write({{"op", "clear"}, {"control", combo}});
        if (Element* e = screen_.find(combo)) {
            e->entries.clear();
            e->select(-1);
        }
    }

    void select_combo(Handle combo, int index) override { select(combo, index); }
    void select_list(Handle list, int index) override { select(list, index); }

    int list_selection(Handle list) override {
        const Element* e = screen_.find(list);
        return e ? e->selection : -1;
    }

    void set_text(Handle control, std::string_view new_text) override {
        transcript_.write({{"op", "set_text"}, {"control", control}, {"text", text(new_text)}});
        if (Element* e = screen_.find(control)) e->text = new_text;
    }

    std::string get_text(Handle control) override {
        const Element* e = screen_.find(control);
        return e ? e->text : std::string();
    }

    void select_edit_text(Handle edit, int first, int last) override {
        transcript_.write({{"op", "select_text"}, {"control", edit}, {"first", first}, {"last", last}});
    }

    void set_focus(Handle control) override {
        transcript_.write({{"op", "focus"}, {"control", control}});
    }

    // Every poll takes one action: the event it makes is returned at once, so no
    // event ever waits for a later poll and a spinning program uses up the script.
    std::optional<DialogEvent> poll_event() override {
        const Handle window = screen_.current_window();
        const ScriptAction action = script_.take(waiting_in(window));
        transcript_.write({{"op", "wait"}, {"window", window}, {"script_line", action.line}});
        return apply(window, action);
    }

    void yield_time_slice() override {}

    void destroy(Handle handle) override {
        transcript_.write({{"op", "destroy"}, {"handle", handle}});
        screen_.destroy(handle);
    }

    std::int16_t message_box(std::string_view message, std::string_view caption,
                             std::int16_t message_style) override {
        const ScriptAction action = script_.take("the message box " + in_quotes(message));
        if (action.verb != Verb::click)
            script_.refuse(action, "a message box is shown; only click answers it");
        std::int16_t pressed = 0;
        const std::string wanted = without_ampersands(action.text);
        for (const auto& b : message_buttons(message_style)) {
            if (wanted == b.caption) pressed = b.number;
        }
        if (pressed == 0)
            script_.refuse(action, "the message box " + in_quotes(message) + " has no button " +
                                       in_quotes(action.text));
        transcript_.write({{"op", "message"},
                           {"text", text(message)},
                           {"caption", text(caption)},
                           {"style", message_style},
                           {"button", pressed},
                           {"script_line", action.line}});
        return pressed;
    }

    void beep() override { transcript_.write({{"op", "beep"}}); }

    platform::Console& console() override { return console_; }

    void finish(int status, std::string_view reason) override { transcript_.end(status, reason); }

private:
    Handle add_control(Kind kind, Handle window, ControlId id, std::string_view initial = {},
                       bool sorted = false) {
        return screen_.add({.kind = kind,
                            .window = window,
                            .id = id,
                            .text = std::string(initial),
                            .sorted = sorted});
    }

    static TranscriptLine control_line(std::string_view op, Handle handle, Handle window,
                                       ControlId id, int x, int y, int w, int h) {
        return {{"op", op}, {"handle", handle}, {"window", window}, {"id", id},
                {"x", x},   {"y", y},           {"w", w},           {"h", h}};
    }

    void add_entry(Handle control, std::string_view entry) {
        transcript_.write({{"op", "entry"}, {"control", control}, {"text", text(entry)}});
        if (Element* e = screen_.find(control)) e->add_entry(std::string(entry));
    }

    std::string entry(Handle control, int index) {
        const Element* e = screen_.find(control);
        return e ? e->entry(index) : std::string();
    }

    void select(Handle control, int index) {
        transcript_.write({{"op", "select"}, {"control", control}, {"index", index}});
        if (Element* e = screen_.find(control)) e->select(index);
    }

    std::string waiting_in(Handle window) {
        if (window == 0) return "an action while no window is shown";
        return "an action in window " + std::to_string(window) + " " +
               in_quotes(screen_.find(window)->text);
    }

    std::optional<DialogEvent> apply(Handle window, const ScriptAction& action) {
        if (window == 0) script_.refuse(action, "no window is shown");
        switch (action.verb) {
            case Verb::click:
                return DialogEvent{window, command_event, clicked(window, action).id, 0};
            case Verb::type:
                edit_field(window, action).text = action.text;
                return std::nullopt;
            case Verb::enter: return DialogEvent{window, key_event, enter_key, 0};
            case Verb::answer:
                edit_field(window, action).text = action.text;
                return DialogEvent{window, key_event, enter_key, 0};
            case Verb::pick: picked(window, action); return std::nullopt;
            case Verb::double_click:
                return DialogEvent{window, command_event, picked(window, action).id, double_click};
            case Verb::console:
                script_.refuse(action, "the program waits in window " + std::to_string(window) +
                                           ", not on the console");
            case Verb::unknown: break;
        }
        script_.refuse(action, "not an action");
    }

    Element& clicked(Handle window, const ScriptAction& action) {
        Element* target = nullptr;
        if (const auto id = number_reference(action.text)) {
            if (*id <= std::numeric_limits<ControlId>::max())
                target = screen_.control_with_id(window, static_cast<ControlId>(*id));
        } else {
            target = screen_.button(window, action.text);
        }
        if (!target)
            script_.refuse(action, "window " + std::to_string(window) + " has no control " +
                                       in_quotes(action.text));
        return *target;
    }

    Element& edit_field(Handle window, const ScriptAction& action) {
        Element* edit = screen_.first_of(window, Kind::edit, Kind::combo);
        if (!edit)
            script_.refuse(action, "window " + std::to_string(window) + " has no edit field");
        return *edit;
    }

    // Selects the entry the action names in the list or combo box of the window.
    Element& picked(Handle window, const ScriptAction& action) {
        Element* list = screen_.first_of(window, Kind::list, Kind::combo);
        if (!list)
            script_.refuse(action, "window " + std::to_string(window) + " has no list");
        std::optional<int> index;
        if (const auto n = number_reference(action.text)) {
            if (*n < static_cast<int>(list->entries.size())) index = *n;
        } else {
            index = list->find_entry(action.text);
        }
        if (!index) script_.refuse(action, "the list has no entry " + in_quotes(action.text));
        list->select(*index);
        return *list;
    }

    platform::FileSystem& fs_;
    Script script_;
    Transcript transcript_;
    Screen screen_;
    ScriptConsole console_;
};

}  // namespace

std::unique_ptr<DialogService> make_script_service(platform::FileSystem& fs, std::istream& script,
                                                   std::ostream& transcript) {
    return std::make_unique<ScriptService>(fs, script, transcript);
}

}  // namespace teeward::dialogs
