/*
 * Shows a window with a prompt and a list, waits for the user's command, and returns the entry
 * picked or nothing. The window is destroyed on every normal way out of the loop, so the selection
 * must be read before that.
 */
#include "session/list_choice.hpp"

namespace teeward::session {
namespace {

using dialogs::ControlId;
using dialogs::Handle;

constexpr ControlId prompt_id = 4000;
constexpr ControlId list_id = 3000;
constexpr ControlId ok_id = 1000;
constexpr ControlId cancel_id = 2000;

}  // namespace

std::optional<ListChoice> choose_from_list(dialogs::Dialogs& ui, std::string_view prompt,
                                           const std::vector<std::string>& entries, bool sorted) {
    auto& service = ui.service();
    // Window 400 x 440; the list is 0.8 of its width, centred, between the prompt and
    // the buttons, which stand at a third and two thirds of the free width.
    const Handle window = service.create_window(dialogs::FrameKind::no_caption, "", 70, 5, 400, 440);
    service.add_static(window, prompt_id, 0, 8, 400, 75, dialogs::Align::centred, prompt);
    const Handle list = service.add_list(window, list_id, 40, 91, 320, 299, sorted);
    for (const auto& entry : entries) service.add_list_entry(list, entry);
    // The free width is 400 - 50 = 350, so the buttons start at 350 / 3 = 116 and 700 / 3 = 233.
    service.add_button(window, ok_id, 116, 402, 50, 25, true, "&Ok");
    service.add_button(window, cancel_id, 233, 402, 50, 25, false, "&Cancel");
    service.select_list(list, 0);
    service.set_focus(list);

    std::optional<ListChoice> choice;
    for (;;) {
        const auto event = ui.wait_command();
        if (event.id == cancel_id) break;
        // A double click on an entry counts as Ok; other commands, such as a mere change of
        // selection, leave the window open.
        if (event.id != ok_id &&
            !(event.id == list_id && event.notification == dialogs::Notification::double_click)) {
            continue;
        }
        // Ok with nothing selected closes the window like Cancel, without a choice.
        if (const int index = service.list_selection(list); index >= 0) {
            choice = ListChoice{index, service.read_list_entry(list, index)};
        }
        break;
    }
    service.destroy(window);
    return choice;
}

}  // namespace teeward::session
