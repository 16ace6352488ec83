/*
 * Runs the player report as a loop of runs, each asking for players, order and form, then sending
 * the pages to the printer as one job or showing one block after another on the screen. The order
 * table is made once and numbered afresh by each run, so the sort of one run does not carry into
 * the next. Cancelling the player choice ends the loop; Cancel on a shown block ends only that
 * run.
 */
#include "reports/player_report.hpp"

#include <cstdint>
#include <vector>

#include "reports/player_block.hpp"
#include "reports/printed_run.hpp"
#include "reports/report_order.hpp"
#include "reports/screen_block.hpp"
#include "session/player_selection.hpp"

namespace teeward::reports {
namespace {

constexpr const char* report_prompt =
    "Displaying data on player scores\rSelect name of player.\rSelect *** ALL *** for all players.";

// One run: the players chosen, the two questions, then the screen or the printer.
// False when the choice of player was cancelled.
bool report_run(session::Context& ctx, std::vector<std::int16_t>& order) {
    auto& db = ctx.db;
    auto& ui = ctx.ui;
    const auto selection = session::select_player(ui, db, report_prompt, true);
    if (selection.cancelled()) return false;

    const int first = selection.all ? 1 : selection.slot;
    const int last = selection.all ? db.highest_player : selection.slot;
    // Has to come before the sort, which only moves the numbers it finds. For a single slot 7,
    // position 7 alone takes 7 and the run is that one position.
    number_positions(order, first, last);
    if (selection.all && ui.yes_no("Do you want names sorted alphabetically")) {
        ui.please_wait("Sorting.");
        sort_by_name(db, order, last);
        ui.close_please_wait();
    }
    const bool short_form = ui.yes_no("Do you want the short form");
    const bool hard_copy = ui.yes_no("Do you want hard copy");
    const auto run = run_positions(order, first, last);

    if (hard_copy) {
        ui.service().message_box("Prepare printer, then press ENTER.", "",
                                 dialogs::style::no_icon + dialogs::style::ok);
        ctx.printer.print_job(printed_run(db, run, short_form));
        return true;
    }
    for (const std::int16_t slot : run) {
        // The capacity test stands first so that no name is looked up for a slot beyond it.
        if (slot > db.player_capacity || db.name(slot).empty()) continue;
        if (show_block(ui, db, slot, player_block(db, slot), short_form)) break;
    }
    return true;
}

}  // namespace

void player_report(session::Context& ctx) {
    // Position 0 is never used, as everywhere else slot 0 is not.
    std::vector<std::int16_t> order(static_cast<std::size_t>(ctx.db.player_capacity) + 1, 0);
    while (report_run(ctx, order)) {
    }
}

void show_long_form(session::Context& ctx, int slot) {
    show_block(ctx.ui, ctx.db, slot, player_block(ctx.db, slot), false);
}

}  // namespace teeward::reports
