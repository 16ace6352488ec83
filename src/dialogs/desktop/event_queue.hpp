#pragma once
// Dialog events in the order the user caused them, kept until the program polls.
#include <algorithm>
#include <deque>
#include <optional>

#include "dialogs/dialog_service.hpp"

namespace teeward::dialogs::desktop {

class EventQueue {
public:
    void push(const DialogEvent& event) { events_.push_back(event); }
    bool empty() const { return events_.empty(); }
    std::optional<DialogEvent> pop() {
        if (events_.empty()) return std::nullopt;
        DialogEvent event = events_.front();
        events_.pop_front();
        return event;
    }
    // A destroyed window's events are never delivered: its handle may be reused.
    void drop_window(Handle window) {
        std::erase_if(events_, [window](const DialogEvent& e) { return e.window == window; });
    }

private:
    std::deque<DialogEvent> events_;
};

// Where a control's events come from.
struct Origin {
    EventQueue* events = nullptr;
    Handle window = 0;
    ControlId id = 0;

    void command(std::int16_t notification = 0) const {
        events->push({window, command_event, id, notification});
    }
    void key(std::int16_t code) const { events->push({window, key_event, code, 0}); }
};

// Notification codes of list and combo boxes.
inline constexpr std::int16_t selection_changed = 1;

}  // namespace teeward::dialogs::desktop
