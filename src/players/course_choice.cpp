/*
 * Formats a course as one line of text and runs a list window in which one course is picked. The
 * lines are added in the order of ctx.db.courses.courses, so the list's selection number is also
 * the index into that vector, and that is what the caller gets back. The loop reads events until
 * Cancel or a valid choice, and both ways out pass the one destroy at the end.
 */
#include "players/course_choice.hpp"

#include "database/exact_decimal.hpp"

namespace teeward::players {

namespace {

using dialogs::DialogEvent;

// The game list's window and places: 600 x 300, the buttons at 253, the prompt under them.
constexpr int window_h = 300;
constexpr int button_y = 253;
constexpr int prompt_x = 15, prompt_y = 283, prompt_w = 570, prompt_h = 17;

bool is_command(const DialogEvent& event, dialogs::ControlId control) {
    return event.kind == dialogs::EventKind::command && event.id == control;
}

}  // namespace

std::string course_line(const database::Course& course) {
    return course.name + (course.tee.empty() ? "" : ", " + course.tee) + ": rating " +
           database::exact_decimal_text(course.rating) + ", slope " + database::exact_decimal_text(course.slope) +
           ", par " + std::to_string(course.par);
}

int choose_course(session::Context& ctx, std::string_view caption, std::string_view prompt) {
    auto& service = ctx.ui.service();
    const auto& courses = ctx.db.courses.courses;
    const auto layout = dialogs::create_list_window(service, caption, "Course, tee: rating, slope, par", window_h);
    for (const database::Course& course : courses) service.add_list_entry(layout.list, course_line(course));
    dialogs::add_list_window_buttons(service, layout.window, button_y, true);
    service.add_static(layout.window, dialogs::list_window::prompt_id, prompt_x, prompt_y,
                                                prompt_w, prompt_h, dialogs::Align::centred, prompt);
    service.set_focus(layout.list);
    service.select_list(layout.list, 0);
    int chosen = -1;
    for (;;) {
        const DialogEvent event = ctx.ui.wait_event();
        if (is_command(event, dialogs::list_window::cancel_id)) break;
        // A command from the list counts only as a double click; its other notifications must not
        // close the window.
        const bool ok = is_command(event, dialogs::list_window::ok_id) ||
                        (is_command(event, dialogs::list_window::list_id) &&
                         event.notification == dialogs::Notification::double_click);
        if (!ok) continue;
        const int selected = service.list_selection(layout.list);
        // A selection that matches no course, such as a negative one, is ignored and the window
        // stays open.
        if (selected >= 0 && selected < static_cast<int>(courses.size())) {
            chosen = selected;
            break;
        }
    }
    service.destroy(layout.window);
    return chosen;
}

}  // namespace teeward::players
