/*
 * Shows a menu window, closes it at the first command and then runs what was asked for on a player
 * picked from the selection list. The window is built anew on each round, so the low scores at its
 * top are read again from the database after a score has been entered. Every path except Quit
 * leads back to the menu.
 */
#include "players/players_menu.hpp"

#include <string>
#include <vector>

#include "database/number_text.hpp"
#include "database/rounding.hpp"
#include "players/score_entry.hpp"
#include "reports/player_report.hpp"
#include "session/player_selection.hpp"
#include "session/read_only.hpp"

namespace teeward::players {

namespace {

using database::number_text;
using dialogs::DialogService;
using dialogs::Handle;

constexpr dialogs::ControlId see_scores_id = 14600;
constexpr dialogs::ControlId add_score_id = 14601;
constexpr dialogs::ControlId quit_id = 14602;

constexpr int window_width = 600;
constexpr int window_height = 182;  // 8 + 8 x 17 + 1.5 x 25, halves to even
constexpr int line_height = 17;
constexpr int button_width = 120;
constexpr int button_height = 25;
constexpr int button_y = 152;  // 182 - 1.2 x 25

std::string record_line(const char* label, const database::ScoreDatabase& db,
                        const database::LowRecord& record) {
    return label + number_text(record.value) + ", earned by " + db.name(record.holder);
}

// Each pair is shown on its own gross record; the net line goes with it.
std::vector<std::string> low_score_lines(const database::ScoreDatabase& db) {
    std::vector<std::string> lines;
    if (db.season_gross.value != database::no_score) {
        lines.push_back(record_line("Lowest gross score this season=", db, db.season_gross));
        lines.push_back(record_line("Lowest net score this season=", db, db.season_net));
    }
    if (db.today_gross.value != database::no_score) {
        lines.push_back(record_line("Lowest gross score today=", db, db.today_gross));
        lines.push_back(record_line("Lowest net score today=", db, db.today_net));
    }
    return lines;
}

// Shows the menu window until a command arrives; returns the control it names.
dialogs::ControlId menu_command(session::Context& ctx) {
    DialogService& service = ctx.ui.service();
    const Handle window = service.create_window(dialogs::FrameKind::caption_only, "Player's Menu",
                                                20, 5, window_width, window_height);
    const std::vector<std::string> lines = low_score_lines(ctx.db);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Rows lie 1.1 line heights (18.7) apart: four lines start at 8, 27, 45 and 64, so the
        // last ends at 81, well above the buttons at 152.
        const auto y = static_cast<int>(database::round_half_even(8 + 1.1 * i * line_height));
        service.add_static(window, static_cast<dialogs::ControlId>(601 + i), 0, y, window_width,
                           line_height, dialogs::Align::centred, lines[i]);
    }
    // The 480 left over places the buttons at 96, 240 and 384, with gaps of 24 between them.
    const int free_width = window_width - button_width;
    const Handle see_scores = service.add_button(window, see_scores_id, free_width / 5, button_y,
                                                 button_width, button_height, false, "&See Scores");
    service.add_button(window, add_score_id, free_width / 2, button_y, button_width,
                       button_height, false, "&Add Score");
    service.add_button(window, quit_id, free_width * 4 / 5, button_y, button_width, button_height,
                       false, "&Quit");
    service.set_focus(see_scores);

    dialogs::DialogEvent event;
    do {
        event = ctx.ui.wait_event();
    } while (event.kind != dialogs::EventKind::command);
    // The event is a local copy, so its id outlives the window. Closing first keeps the menu off
    // the screen while the selection list and the score questions are shown.
    service.destroy(window);
    return event.id;
}

}  // namespace

void players_menu(session::Context& ctx) {
    for (;;) {
        const dialogs::ControlId command = menu_command(ctx);
        if (command == quit_id) return;
        // Asked before a player is selected, so that nobody picks one in vain; the order of the &&
        // keeps See Scores free of this test.
        if (command == add_score_id && session::refuse_change(ctx)) continue;

        const session::Selection selection = session::select_player(ctx.ui, ctx.db, session::usual_prompt, false);
        if (selection.cancelled() || selection.slot < 1) continue;

        if (command == see_scores_id) {
            reports::show_long_form(ctx, selection.slot);
        } else {
            // Quit has already returned, so this branch means Add Score; a further button in the
            // menu would need a branch of its own.
            enter_score(ctx, selection.slot);
        }
    }
}

}  // namespace teeward::players
