#include "dialogs/script/script_service.hpp"

#include <chrono>
#include <istream>
#include <limits>
#include <ostream>
#include <string>
#include <thread>

#include "dialogs/dialog_model.hpp"
#include "dialogs/message_buttons.hpp"
#include "dialogs/mnemonic.hpp"
#include "dialogs/script/key_names.hpp"
#include "dialogs/script/script.hpp"
#include "dialogs/script/script_console.hpp"
#include "dialogs/script/transcript.hpp"
#include "platform/termination_request.hpp"

namespace teeward::dialogs {

namespace {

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
        const Handle handle = model_.create_window(frame, caption, {x, y, w, h});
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
        const Handle handle = model_.add_control(
            window, {.kind = ElementKind::static_text, .id = id, .rect = {x, y, w, h}, .text = static_text,
                     .align = align});
        auto line = control_line("static", handle, window, id, x, y, w, h);
        line["align"] = static_cast<int>(align);
        line["text"] = text(static_text);
        transcript_.write(line);
        return handle;
    }

    Handle add_button(Handle window, ControlId id, int x, int y, int w, int h, bool is_default,
                      std::string_view caption) override {
        const Handle handle = model_.add_control(
            window, {.kind = ElementKind::button, .id = id, .rect = {x, y, w, h}, .text = caption,
                     .is_default = is_default});
        auto line = control_line("button", handle, window, id, x, y, w, h);
        line["default"] = is_default ? 1 : 0;
        line["caption"] = text(caption);
        transcript_.write(line);
        return handle;
    }

    Handle add_edit(Handle window, ControlId id, int x, int y, int w, int h) override {
        const Handle handle = model_.add_control(window, {.kind = ElementKind::edit, .id = id, .rect = {x, y, w, h}});
        transcript_.write(control_line("edit", handle, window, id, x, y, w, h));
        return handle;
    }

    Handle add_list(Handle window, ControlId id, int x, int y, int w, int h, bool sorted) override {
        const Handle handle = model_.add_control(
            window, {.kind = ElementKind::list, .id = id, .rect = {x, y, w, h}, .sorted = sorted});
        auto line = control_line("list", handle, window, id, x, y, w, h);
        line["sorted"] = sorted ? 1 : 0;
        transcript_.write(line);
        return handle;
    }

    Handle add_text_view(Handle window, ControlId id, int x, int y, int w, int h,
                         std::string_view view_text) override {
        const Handle handle = model_.add_control(
            window, {.kind = ElementKind::text_view, .id = id, .rect = {x, y, w, h}, .text = view_text});
        auto line = control_line("text_view", handle, window, id, x, y, w, h);
        line["text"] = text(view_text);
        transcript_.write(line);
        return handle;
    }

    Handle add_chart(Handle window, ControlId id, int x, int y, int w, int h,
                     const std::vector<ChartPoint>& points) override {
        const Handle handle = model_.add_control(
            window, {.kind = ElementKind::chart, .id = id, .rect = {x, y, w, h}, .points = points});
        auto line = control_line("chart", handle, window, id, x, y, w, h);
        auto& written = line["points"] = nlohmann::ordered_json::array();
        for (const auto& p : points) {
            written.push_back({{"x", p.x}, {"y", p.y}, {"label", text(p.label)}, {"marked", p.marked ? 1 : 0}});
        }
        transcript_.write(line);
        return handle;
    }

    Handle add_combo(Handle window, ControlId id, int x, int y, int w, int h) override {
        const Handle handle = model_.add_control(window, {.kind = ElementKind::combo, .id = id, .rect = {x, y, w, h}});
        transcript_.write(control_line("combo", handle, window, id, x, y, w, h));
        return handle;
    }

    void add_list_entry(Handle list, std::string_view entry) override { add_entry(list, entry); }
    void add_combo_entry(Handle combo, std::string_view entry) override { add_entry(combo, entry); }

    void fill_combo(Handle combo, std::string_view pattern) override {
        const std::vector<std::string> names = fs_.list(pattern);
        TranscriptLine entries = TranscriptLine::array();
        for (const auto& name : names) {
            entries.push_back(text(name));
            model_.add_entry(combo, name);
        }
        transcript_.write(
            {{"op", "fill"}, {"control", combo}, {"pattern", text(pattern)}, {"entries", entries}});
    }

    int count_combo(Handle combo) override { return model_.entry_count(combo); }
    std::string read_combo_entry(Handle combo, int index) override { return model_.entry(combo, index); }
    std::string read_list_entry(Handle list, int index) override { return model_.entry(list, index); }

    void clear_combo(Handle combo) override {
        transcript_.write({{"op", "clear"}, {"control", combo}});
        model_.clear_entries(combo);
    }

    void select_combo(Handle combo, int index) override { select(combo, index); }
    void select_list(Handle list, int index) override { select(list, index); }
    int list_selection(Handle list) override { return model_.selection(list); }

    void set_text(Handle control, std::string_view new_text) override {
        transcript_.write({{"op", "set_text"}, {"control", control}, {"text", text(new_text)}});
        model_.set_text(control, new_text);
    }

    std::string get_text(Handle control) override { return model_.text(control); }

    void select_edit_text(Handle edit, int first, int last) override {
        transcript_.write({{"op", "select_text"}, {"control", edit}, {"first", first}, {"last", last}});
        model_.select_text(edit, first, last);
    }

    void set_focus(Handle control) override {
        transcript_.write({{"op", "focus"}, {"control", control}});
        model_.set_focus(control);
    }

    void mark_way_out(Handle button, WayOut way) override { model_.mark_way_out(button, way); }

    // Every poll takes one action: the event it makes is returned at once, so no
    // event ever waits for a later poll and a spinning program uses up the script.
    // Only keys pressed ahead by one `key` action wait, for the windows that follow.
    std::optional<DialogEvent> poll_event() override {
        if (model_.input_waiting()) {
            if (auto event = model_.next_event()) return event;
        }
        const Handle window = model_.top_window();
        const ScriptAction action = script_.take(waiting_in(window));
        transcript_.write({{"op", "wait"}, {"window", window}, {"script_line", action.line}});
        return apply(window, action);
    }

    void yield_time_slice() override {}

    void destroy(Handle handle) override {
        transcript_.write({{"op", "destroy"}, {"handle", handle}});
        model_.destroy(handle);
    }

    MessageButton message_box(std::string_view message, std::string_view caption,
                              MessageStyle message_style) override {
        // Keys pressed ahead answer it first; then click, or keys of a `key` action.
        model_.open_message_box(message, caption, message_style);
        model_.next_event();
        std::optional<MessageButton> pressed = model_.message_answer();
        int line = key_line_;
        while (!pressed) {
            const ScriptAction action = script_.take("the message box " + in_quotes(message));
            line = action.line;
            if (action.verb == Verb::key) {
                feed_keys(action);
                model_.next_event();
                pressed = model_.message_answer();
                continue;
            }
            if (action.verb != Verb::click)
                script_.refuse(action, "a message box is shown; only click or key answers it");
            const std::string wanted = without_ampersands(action.text);
            for (const auto& b : message_buttons(message_style.buttons)) {
                if (wanted == without_ampersands(b.caption)) pressed = b.button;
            }
            if (!pressed)
                script_.refuse(action, "the message box " + in_quotes(message) + " has no button " +
                                           in_quotes(action.text));
        }
        model_.close_message_box();
        transcript_.write({{"op", "message"},
                           {"text", text(message)},
                           {"caption", text(caption)},
                           {"style", style_number(message_style)},
                           {"button", static_cast<std::int16_t>(*pressed)},
                           {"script_line", line}});
        return *pressed;
    }

    void beep() override { transcript_.write({{"op", "beep"}}); }

    platform::Console& console() override { return console_; }

    void finish(int status, std::string_view reason) override { transcript_.end(status, reason); }

private:
    static TranscriptLine control_line(std::string_view op, Handle handle, Handle window,
                                       ControlId id, int x, int y, int w, int h) {
        return {{"op", op}, {"handle", handle}, {"window", window}, {"id", id},
                {"x", x},   {"y", y},           {"w", w},           {"h", h}};
    }

    void add_entry(Handle control, std::string_view entry) {
        transcript_.write({{"op", "entry"}, {"control", control}, {"text", text(entry)}});
        model_.add_entry(control, entry);
    }

    void select(Handle control, int index) {
        transcript_.write({{"op", "select"}, {"control", control}, {"index", index}});
        model_.select_entry(control, index);
    }

    std::string waiting_in(Handle window) {
        if (window == 0) return "an action while no window is shown";
        return "an action in window " + std::to_string(window) + " " + in_quotes(model_.text(window));
    }

    std::optional<DialogEvent> apply(Handle window, const ScriptAction& action) {
        if (window == 0) script_.refuse(action, "no window is shown");
        switch (action.verb) {
            case Verb::click:
                return DialogEvent{window, EventKind::command, clicked(window, action).id};
            case Verb::type:
                model_.set_text(edit_field(window, action).handle, action.text);
                return std::nullopt;
            case Verb::enter: return DialogEvent{window, EventKind::key, enter_key};
            case Verb::answer:
                model_.set_text(edit_field(window, action).handle, action.text);
                return DialogEvent{window, EventKind::key, enter_key};
            case Verb::pick: picked(window, action); return std::nullopt;
            case Verb::double_click:
                return DialogEvent{window, EventKind::command, picked(window, action).id, Notification::double_click};
            case Verb::key:
                feed_keys(action);
                return model_.next_event();
            case Verb::console:
                script_.refuse(action, "the program waits in window " + std::to_string(window) +
                                           ", not on the console");
            case Verb::hold: hold(); return std::nullopt;
            case Verb::unknown: break;
        }
        script_.refuse(action, "not an action");
    }

    // The program keeps waiting in its window, as for a person who has gone, until a
    // hang-up or a request to end comes; the wait that follows ends it.
    static void hold() {
        while (platform::termination_request() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    // The keys go to the dialog model, which applies them as every service does.
    void feed_keys(const ScriptAction& action) {
        std::string unknown;
        const auto keys = keys_named(action.text, unknown);
        if (!keys) {
            script_.refuse(action, unknown.empty() ? std::string("no key is named") : "there is no key " + in_quotes(unknown));
        }
        for (const Key& key : *keys) model_.feed(key);
        key_line_ = action.line;
    }

    // The controls of the window in creation order.
    template <typename Fits>
    const Element* first_control(Handle window, Fits fits) const {
        for (const Handle h : model_.find(window)->frame.controls) {
            const Element* c = model_.find(h);
            if (fits(*c)) return c;
        }
        return nullptr;
    }

    const Element& clicked(Handle window, const ScriptAction& action) {
        const Element* target = nullptr;
        if (const auto id = number_reference(action.text)) {
            if (*id <= std::numeric_limits<ControlId>::max())
                target = first_control(window, [&](const Element& c) { return c.id == *id; });
        } else {
            const std::string wanted = without_ampersands(action.text);
            target = first_control(window, [&](const Element& c) {
                return c.kind == ElementKind::button && without_ampersands(c.text) == wanted;
            });
        }
        if (!target)
            script_.refuse(action, "window " + std::to_string(window) + " has no control " +
                                       in_quotes(action.text));
        return *target;
    }

    const Element& edit_field(Handle window, const ScriptAction& action) {
        const Element* edit = first_control(window, [](const Element& c) { return c.has_field(); });
        if (!edit)
            script_.refuse(action, "window " + std::to_string(window) + " has no edit field");
        return *edit;
    }

    // Selects the entry the action names in the list or combo box of the window.
    const Element& picked(Handle window, const ScriptAction& action) {
        const Element* list = first_control(window, [](const Element& c) { return c.has_entries(); });
        if (!list)
            script_.refuse(action, "window " + std::to_string(window) + " has no list");
        std::optional<int> index;
        if (const auto n = number_reference(action.text)) {
            if (*n < list->list.count()) index = *n;
        } else {
            index = list->list.find(action.text);
        }
        if (!index) script_.refuse(action, "the list has no entry " + in_quotes(action.text));
        model_.select_entry(list->handle, *index);
        return *list;
    }

    platform::FileSystem& fs_;
    Script script_;
    Transcript transcript_;
    DialogModel model_;
    ScriptConsole console_;
    int key_line_ = 0;  // the script line of the keys last pressed
};

}  // namespace

std::unique_ptr<DialogService> make_script_service(platform::FileSystem& fs, std::istream& script,
                                                   std::ostream& transcript) {
    return std::make_unique<ScriptService>(fs, script, transcript);
}

}  // namespace teeward::dialogs
