#include "reports/explanation_window.hpp"

#include <cmath>
#include <string>

#include "database/calendar_date.hpp"
#include "database/number_text.hpp"
#include "handicap/index_history.hpp"
#include "handicap/world_rules.hpp"
#include "platform/system_date.hpp"
#include "reports/explanation_text.hpp"
#include "reports/history_text.hpp"
#include "reports/world_explanation_text.hpp"

namespace teeward::reports {
namespace {

using dialogs::Handle;
using dialogs::list_window::button_height;
using dialogs::list_window::button_width;
using dialogs::list_window::ok_id;
using namespace explanation_window;

constexpr int window_height = 450;
constexpr int button_y = window_height - 17 - button_height;  // 408, as in the long-form report
// The view starts at 8 and is 408 - 8 - 25 = 375 high, so it ends at 383 and leaves 25 free above
// the buttons.
constexpr int view_height = button_y - 8 - 25;

std::string player_caption(const database::ScoreDatabase& db, int slot) {
    return "Player # " + database::trimmed_number_text(slot) + ": " + db.name(slot);
}

// Waits for a command event of one of the window's buttons.
dialogs::ControlId button_pressed(dialogs::Dialogs& ui, Handle window) {
    for (;;) {
        const auto event = ui.wait_event();
        if (event.kind == dialogs::EventKind::command && event.window == window) return event.id;
    }
}

// A window of one text or chart and its buttons; Esc and the close box press its Ok
// (dialogs/key_rules.cpp), as Cancel does elsewhere.
Handle text_window(dialogs::DialogService& service, const std::string& caption) {
    return service.create_window(dialogs::FrameKind::caption_only, caption, 20, 5, 600, window_height);
}

// Until Ok is pressed; the focus on the text, so that the keys scroll it.
void show_text(dialogs::Dialogs& ui, const std::string& caption, const std::string& text) {
    auto& service = ui.service();
    const Handle window = text_window(service, caption);
    const Handle view = service.add_text_view(window, text_id, 15, 8, 570, view_height, text);
    service.add_button(window, ok_id, 240, button_y, button_width, button_height, true, "&Ok");
    service.set_focus(view);
    while (button_pressed(ui, window) != ok_id) {
    }
    service.destroy(window);
}

// What the chart's marks stand for, in its caption.
std::string marks_caption(const handicap::Explanation& e) {
    const std::string game = "game " + std::to_string(e.after_game);
    return e.next.index.counted == 0 ? "; no index after " + game + " yet" : "; marks: the index after " + game;
}

// A two-digit year of a stored date is the year ending so nearest today's.
int near_year() { return database::year_of_system_date(platform::system_date()); }

void show_trend(dialogs::Dialogs& ui, const database::ScoreDatabase& db, const handicap::Explanation& e) {
    auto& service = ui.service();
    const Handle window =
        text_window(service, player_caption(db, e.slot) + ", the index after each game" + marks_caption(e));
    // A set that keeps a course list shows the world-rules index (estimate) beside
    // the group's; any other set its chart as it always was.
    service.add_chart(window, chart_id, 15, 8, 570, view_height, trend_points(db, e),
                      db.courses.held ? world_trend_line(db, e.slot, near_year()) : dialogs::ChartLine{});
    const Handle ok = service.add_button(window, ok_id, 240, button_y, button_width, button_height, true, "&Ok");
    service.set_focus(ok);
    while (button_pressed(ui, window) != ok_id) {
    }
    service.destroy(window);
}

}  // namespace

void show_both_indexes(dialogs::Dialogs& ui, const database::ScoreDatabase& db, int slot) {
    show_text(ui, player_caption(db, slot) + ", both indexes after each game", history_text(db, slot, near_year()));
}

std::vector<dialogs::ChartPoint> trend_points(const database::ScoreDatabase& db, const handicap::Explanation& e) {
    const auto history = handicap::index_history(db, e.slot);
    const auto& working = e.next.index;
    std::vector<dialogs::ChartPoint> points;
    for (const auto& point : history.games) {
        // Before there is an index there is nothing to draw: no 0.0 that the index
        // seems to leap from.
        if (!point.has_index) continue;
        bool counted = false;
        for (int i = 0; i < working.window_size; ++i) {
            const auto& game = working.window[static_cast<std::size_t>(i)];
            if (game.game_number == point.game_number && game.counted_place > 0) counted = true;
        }
        points.push_back({.x = point.game_number,
                          .y = std::round(static_cast<double>(point.index) * 10.0) / 10.0,
                          .label = db.game(e.slot, point.game_number).date,
                          .marked = counted});
    }
    return points;
}

dialogs::ChartLine world_trend_line(const database::ScoreDatabase& db, int slot, int near_year) {
    const auto working = handicap::world::world_rules_index(db, slot, near_year);
    dialogs::ChartLine line{.name = "world-rules index (estimate)", .points = {}};
    for (const auto& point : handicap::index_history(db, slot).games) {
        const int game_number = point.game_number;
        const auto* played = working.game(game_number);
        if (!played || !played->after.index) continue;  // no index yet: nothing to draw
        line.points.push_back({.x = game_number,
                               .y = *played->after.index / 10.0,
                               .label = db.game(slot, game_number).date,
                               .marked = false});
    }
    return line;
}

void show_explanation(dialogs::Dialogs& ui, const database::ScoreDatabase& db, int slot, int after_game) {
    const auto e = handicap::explain(db, slot, after_game);
    auto& service = ui.service();
    const std::string caption = player_caption(db, slot) + ", the index after game " + std::to_string(after_game);
    const Handle window = text_window(service, caption);
    const Handle view = service.add_text_view(window, text_id, 15, 8, 570, view_height, explanation_text(db, e));
    // Three buttons, or four, 25 apart, within the window: World rules for a set
    // that keeps a course list.
    const bool world = db.courses.held;
    service.add_button(window, ok_id, world ? 20 : 80, button_y, button_width, button_height, true, "&Ok");
    service.add_button(window, trend_id, world ? 165 : 240, button_y, button_width, button_height, false, "&Trend");
    service.add_button(window, details_id, world ? 310 : 400, button_y, button_width, button_height, false,
                       "&Details");
    if (world) {
        service.add_button(window, world_rules_id, 455, button_y, button_width, button_height, false, "&World rules");
    }
    service.set_focus(view);
    for (;;) {
        const auto button = button_pressed(ui, window);
        if (button == ok_id) break;
        if (button == trend_id) show_trend(ui, db, e);
        if (button == details_id) show_text(ui, caption + ", exactly", exact_explanation_text(db, e));
        if (button == world_rules_id) {
            const auto working = handicap::world::world_rules_index(db, slot, near_year());
            show_text(ui, caption + ", world rules", world_explanation_text(db, slot, working, after_game));
        }
    }
    service.destroy(window);
}

}  // namespace teeward::reports
