/*
 * Shows the explanation of an index in a window and, on request, a chart of the player's index in
 * a second one. show_explanation works out the explanation once and uses it for both, so the games
 * marked in the chart are those counted in the text. Each window runs its own wait loop and is
 * destroyed when its Ok is pressed; the chart closes first, and control then returns to the
 * explanation's loop.
 */
#include "reports/explanation_window.hpp"

#include <cmath>
#include <string>

#include "database/number_text.hpp"
#include "handicap/index_history.hpp"
#include "reports/explanation_text.hpp"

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

// Waits for a command event of one of the window's buttons; true for Ok.
bool ok_pressed(dialogs::Dialogs& ui, Handle window) {
    for (;;) {
        const auto event = ui.wait_event();
        // Both windows use ok_id and the explanation stays open under the chart, so the window has
        // to be compared as well as the id. Other events are dropped.
        if (event.kind != dialogs::EventKind::command || event.window != window) continue;
        if (event.id == ok_id) return true;
        if (event.id == trend_id) return false;
    }
}

void show_trend(dialogs::Dialogs& ui, const database::ScoreDatabase& db, const handicap::Explanation& e) {
    auto& service = ui.service();
    const Handle window = service.create_window(dialogs::FrameKind::caption_only,
                                                player_caption(db, e.slot) + ", the index after each game", 20, 5,
                                                600, window_height);
    service.add_chart(window, chart_id, 15, 8, 570, view_height, trend_points(db, e));
    const Handle ok = service.add_button(window, ok_id, 240, button_y, button_width, button_height, true, "&Ok");
    service.set_focus(ok);
    // This window has no Trend button, so the loop has nothing to do but wait for Ok.
    while (!ok_pressed(ui, window)) {
    }
    service.destroy(window);
}

}  // namespace

std::vector<dialogs::ChartPoint> trend_points(const database::ScoreDatabase& db, const handicap::Explanation& e) {
    const auto history = handicap::index_history(db, e.slot);
    const auto& working = e.next.index;
    std::vector<dialogs::ChartPoint> points;
    for (const auto& point : history.games) {
        bool counted = false;
        // Only games in the window can count; a game older than the window finds no match here and
        // stays unmarked.
        for (int i = 0; i < working.window_size; ++i) {
            const auto& game = working.window[static_cast<std::size_t>(i)];
            if (game.game_number == point.game_number && game.counted_place > 0) counted = true;
        }
        // Rounding after widening removes the float's tail: 12.3f is 12.300000190734863 as a
        // double, 123 after rounding its tenfold, and 12.3 again.
        points.push_back({.x = point.game_number,
                          .y = std::round(static_cast<double>(point.index) * 10.0) / 10.0,
                          .label = db.game(e.slot, point.game_number).date,
                          .marked = counted});
    }
    return points;
}

void show_explanation(dialogs::Dialogs& ui, const database::ScoreDatabase& db, int slot, int after_game) {
    const auto e = handicap::explain(db, slot, after_game);
    auto& service = ui.service();
    const Handle window =
        service.create_window(dialogs::FrameKind::caption_only,
                              player_caption(db, slot) + ", the index after game " + std::to_string(after_game), 20, 5,
                              600, window_height);
    service.add_text_view(window, text_id, 15, 8, 570, view_height, explanation_text(db, e));
    const Handle ok = service.add_button(window, ok_id, 160, button_y, button_width, button_height, true, "&Ok");
    service.add_button(window, trend_id, 320, button_y, button_width, button_height, false, "&Trend");
    service.set_focus(ok);
    while (!ok_pressed(ui, window)) show_trend(ui, db, e);
    service.destroy(window);
}

}  // namespace teeward::reports
