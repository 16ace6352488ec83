#include "dialogs/script/script_screen.hpp"

#include <chrono>
#include <limits>
#include <string>
#include <thread>

#include "dialogs/mnemonic.hpp"
#include "dialogs/script/key_names.hpp"
#include "platform/termination_request.hpp"

namespace teeward::dialogs {
namespace {

std::string in_quotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

// The program keeps waiting in its window, as for a person who has gone, until a
// hang-up or a request to end comes; the wait that follows ends it.
void hold() {
    while (platform::termination_request() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

// The first control of the window, in creation order, that fits.
template <typename Fits>
const Element* first_control(const DialogModel& model, Handle window, Fits fits) {
    for (const Handle h : model.find(window)->window_part.controls) {
        const Element* c = model.find(h);
        if (fits(*c)) return c;
    }
    return nullptr;
}

// What a script action names in a window; refusing it when there is no such control.
class Target {
public:
    Target(const DialogModel& model, Script& script, Handle window, const ScriptAction& action)
        : model_(model), script_(script), window_(window), action_(action) {}

    const Element& clicked() const {
        const Element* target = nullptr;
        if (const auto id = number_reference(action_.text)) {
            if (*id <= std::numeric_limits<ControlId>::max())
                target = first_control(model_, window_, [&](const Element& c) { return c.id == *id; });
        } else {
            const std::string wanted = without_ampersands(action_.text);
            target = first_control(model_, window_, [&](const Element& c) {
                return c.kind == ElementKind::button && without_ampersands(c.text) == wanted;
            });
        }
        if (!target) refuse("window " + std::to_string(window_) + " has no control " + in_quotes(action_.text));
        return *target;
    }

    const Element& edit_field() const {
        const Element* edit = first_control(model_, window_, [](const Element& c) { return c.has_field(); });
        if (!edit) refuse("window " + std::to_string(window_) + " has no edit field");
        return *edit;
    }

    // The list or combo box of the window, and the entry the action names in it.
    std::pair<const Element*, int> entry() const {
        const Element* list = first_control(model_, window_, [](const Element& c) { return c.has_entries(); });
        if (!list) refuse("window " + std::to_string(window_) + " has no list");
        std::optional<int> index;
        if (const auto n = number_reference(action_.text)) {
            if (*n < list->entries.count()) index = *n;
        } else {
            index = list->entries.find(action_.text);
        }
        if (!index) refuse("the list has no entry " + in_quotes(action_.text));
        return {list, *index};
    }

private:
    [[noreturn]] void refuse(std::string_view why) const { script_.refuse(action_, why); }

    const DialogModel& model_;
    Script& script_;
    Handle window_;
    const ScriptAction& action_;
};

}  // namespace

void ScriptScreen::draw(DialogModel& model) {
    const Element* top = model.find(model.top_window());
    const bool shown = top != nullptr && top->window_part.message_box;
    if (shown && !message_box_shown_) answer_line_ = key_line_;
    message_box_shown_ = shown;
}

void ScriptScreen::wait_for_input(DialogModel& model) {
    const Handle window = model.top_window();
    const Element* top = model.find(window);
    if (top != nullptr && top->window_part.message_box) {
        take_in_message_box(model, *top);
    } else {
        take_in_window(model, window);
    }
}

// Every wait takes one action: the event it makes is the poll's, so no event ever
// waits for a later poll and a spinning program uses up the script. Only keys
// pressed ahead by one `key` action wait, for the windows that follow.
void ScriptScreen::take_in_window(DialogModel& model, Handle window) {
    const ScriptAction action = script_.take(window == 0 ? std::string("an action while no window is shown")
                                                         : "an action in window " + std::to_string(window) + " " +
                                                               in_quotes(model.text(window)));
    transcript_.write({{"op", "wait"}, {"window", window}, {"script_line", action.line}});
    if (window == 0) script_.refuse(action, "no window is shown");
    const Target target(model, script_, window, action);
    switch (action.verb) {
        case Verb::click: model.post({window, EventKind::command, target.clicked().id}); return;
        case Verb::type: model.set_text(target.edit_field().handle, action.text); return;
        case Verb::enter: model.post({window, EventKind::key, enter_key}); return;
        case Verb::answer:
            model.set_text(target.edit_field().handle, action.text);
            model.post({window, EventKind::key, enter_key});
            return;
        case Verb::pick: {
            const auto [list, index] = target.entry();
            model.select_entry(list->handle, index);
            return;
        }
        case Verb::double_click: {
            const auto [list, index] = target.entry();
            model.select_entry(list->handle, index);
            model.post({window, EventKind::command, list->id, Notification::double_click});
            return;
        }
        case Verb::key: feed_keys(model, action); return;
        case Verb::console:
            script_.refuse(action, "the program waits in window " + std::to_string(window) + ", not on the console");
        case Verb::hold: hold(); return;
        case Verb::unknown: break;
    }
    script_.refuse(action, "not an action");
}

// A click on one of its buttons, or keys of a `key` action.
void ScriptScreen::take_in_message_box(DialogModel& model, const Element& box) {
    const std::string message = model.text(box.window_part.controls.front());
    const ScriptAction action = script_.take("the message box " + in_quotes(message));
    answer_line_ = action.line;
    if (action.verb == Verb::key) {
        feed_keys(model, action);
        return;
    }
    if (action.verb != Verb::click) script_.refuse(action, "a message box is shown; only click or key answers it");
    const std::string wanted = without_ampersands(action.text);
    const Element* button = first_control(model, box.handle, [&](const Element& c) {
        return c.kind == ElementKind::button && without_ampersands(c.text) == wanted;
    });
    if (!button) {
        script_.refuse(action, "the message box " + in_quotes(message) + " has no button " + in_quotes(action.text));
    }
    model.feed(ClickButton{button->handle});
}

// The keys go to the dialog model, which applies them as for every screen.
void ScriptScreen::feed_keys(DialogModel& model, const ScriptAction& action) {
    std::string unknown;
    const auto keys = keys_named(action.text, unknown);
    if (!keys) {
        script_.refuse(action, unknown.empty() ? std::string("no key is named") : "there is no key " + in_quotes(unknown));
    }
    for (const Key& key : *keys) model.feed(key);
    key_line_ = action.line;
}

}  // namespace teeward::dialogs
