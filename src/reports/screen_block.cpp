#include "reports/screen_block.hpp"

#include "database/number_text.hpp"
#include "reports/explanation_window.hpp"
#include "reports/number_forms.hpp"

namespace teeward::reports {
namespace {

using dialogs::ControlId;
using dialogs::Handle;

using dialogs::list_window::cancel_id;
using dialogs::list_window::ok_id;
using long_form::explain_id;

constexpr int window_height = 450;
constexpr int button_y = window_height - 17 - dialogs::list_window::button_height;  // 408
constexpr const char* column_heading =
    "    Date      Score    Handicap     Net score    Course Rating    Course Slope     Index";

// A run comes to exactly its count, none when that is 0; a text too long for its
// run, where the count would be negative, is still followed by one blank.
std::string blanks(int count) { return std::string(static_cast<std::size_t>(count < 0 ? 1 : count), ' '); }

int length(const std::string& text) { return static_cast<int>(text.size()); }

bool message_stops(dialogs::Dialogs& ui, const std::string& text, const std::string& caption) {
    return ui.service().message_box(text, caption, dialogs::style::no_icon + dialogs::style::ok_cancel) ==
           dialogs::MessageButton::cancel;
}

bool long_form_stops(dialogs::Dialogs& ui, const database::ScoreDatabase& db, int slot, const PlayerBlock& block) {
    auto& service = ui.service();
    const auto [window, list] = dialogs::create_list_window(service, block.header, column_heading, window_height);
    service.select_list(list, 0);
    for (const auto& line : block.games) service.add_list_entry(list, long_form_line(line));
    const Handle ok = dialogs::add_list_window_buttons(service, window, button_y, false).ok;
    // Right of Cancel, where the list window leaves room: the key that opens the
    // explanation of the marked game without a mouse.
    service.add_button(window, explain_id, 460, button_y, dialogs::list_window::button_width,
                       dialogs::list_window::button_height, false, "&Explain");
    // Left of Ok, where the list window leaves room, for a set that keeps a course
    // list and so shows the world-rules index (estimate).
    if (db.courses.held) {
        service.add_button(window, long_form::both_indexes_id, 20, button_y, dialogs::list_window::button_width,
                           dialogs::list_window::button_height, false, "&Both indexes");
    }
    service.set_focus(ok);

    const int games = static_cast<int>(block.games.size());
    const auto explain = [&](int line) {
        if (line >= 0 && line < games) show_explanation(ui, db, slot, line + 1);
    };
    bool stop = false;
    // The line the user last marked: a double click's first click marks it, and a
    // service may take that mark away before the double click comes.
    int marked = -1;
    for (;;) {
        const auto event = ui.wait_event();
        // Enter in the list (Ok is not the default, so the list hands Enter on as a key).
        if (event.kind == dialogs::EventKind::key && event.id == dialogs::enter_key) {
            explain(service.list_selection(list));
            continue;
        }
        if (event.kind != dialogs::EventKind::command) continue;
        if (event.id == ok_id) break;
        if (event.id == long_form::both_indexes_id) {
            show_both_indexes(ui, db, slot);
            continue;
        }
        if (event.id == cancel_id) {
            stop = true;
            break;
        }
        // Explain: the marked game, or the last one when none is marked.
        if (event.id == explain_id) {
            const int line = service.list_selection(list);
            explain(line >= 0 ? line : games - 1);
            continue;
        }
        const bool in_list = event.id == dialogs::list_window::list_id;
        if (in_list && event.notification == dialogs::Notification::selection_changed) {
            // The mark stays on the game, by keys or by a click, so that Enter or
            // Explain opens it.
            marked = service.list_selection(list);
            continue;
        }
        if (in_list && event.notification == dialogs::Notification::double_click) {
            const int line = service.list_selection(list);
            explain(line >= 0 ? line : marked);
        }
    }
    service.destroy(window);
    return stop;
}

}  // namespace

std::string long_form_line(const GameLine& line) {
    using database::number_text;
    const std::string gross = number_text(line.game->gross);
    const std::string handicap = number_text(line.course_handicap);
    const std::string net = number_text(line.net);
    const std::string rating = five_character_form(line.game->rating);
    const std::string slope = five_character_form(line.game->slope);
    const std::string& date = line.game->date;
    return date + blanks(13 - length(date)) + gross + blanks(18 - 2 * length(gross)) + handicap +
           blanks(20 - 2 * length(handicap)) + net + (line.lowest ? "*" : "") +
           blanks(20 - 2 * length(net) - (line.lowest ? 1 : 0)) + rating +
           blanks(30 - 2 * length(rating)) + slope + blanks(21 - 2 * length(slope)) +
           signed_six_character_form(line.index);
}

bool show_block(dialogs::Dialogs& ui, const database::ScoreDatabase& db, int slot, const PlayerBlock& block,
                bool short_form) {
    if (!block.has_games) return message_stops(ui, block.no_scores_text, "");
    if (!short_form) return long_form_stops(ui, db, slot, block);
    std::string line;
    for (const auto& game : block.games) line += short_form_item(game);
    return message_stops(ui, line, block.header);
}

}  // namespace teeward::reports
