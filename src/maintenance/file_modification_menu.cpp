#include "maintenance/file_modification_menu.hpp"

#include <string>
#include <vector>

#include "maintenance/add_player.hpp"
#include "maintenance/correct_player.hpp"
#include "maintenance/delete_player.hpp"
#include "maintenance/low_score_recompute.hpp"
#include "maintenance/restore_backup.hpp"
#include "maintenance/settings_questions.hpp"
#include "platform/termination_request.hpp"

namespace teeward::maintenance {

namespace {

// The menu's buttons, in the order of its captions.
enum class Choice {
    change_course = 1,
    add,
    remove,
    correct,
    change_heading,
    change_percentage,
    leave,
    restore,  // after the others, whose buttons keep their places
};

const std::vector<std::string> menu_captions = {
    "Change course &rating and slope",
    "&Add player",
    "&Delete player",
    "&Correct a player's data",
    "Change &page heading",
    "Change &handicap percentage",
    "E&xit to main menu",
    "Restore a &backup",
};

// What leaving the menu does: the records worked out again, the set saved as one.
void leave_menu(session::Context& ctx) {
    recompute_low_records(ctx.db);
    ctx.storage.save_data_file_set();
}

void run_menu(session::Context& ctx) {
    for (;;) {
        // A set is complete before its menu is shown: the heading first, then the
        // percentage; both checks run again after every action.
        if (ctx.db.page_heading.empty()) {
            page_heading_question(ctx);
            continue;
        }
        if (ctx.db.handicap_fraction == 0) {
            handicap_percentage_question(ctx);
            continue;
        }

        using enum Choice;
        const auto choice = static_cast<Choice>(ctx.ui.menu(menu_captions, "File Modification Menu", "",
                                                            dialogs::WayOut::back, static_cast<int>(leave)));
        if ((choice == remove || choice == correct) && ctx.db.highest_player == 0) {
            ctx.ui.error_box("No players in file!");
            continue;
        }
        switch (choice) {
            case change_course: course_questions(ctx, true); break;
            case add: add_player(ctx); break;
            case remove: delete_player(ctx); break;
            case correct: correct_player(ctx); break;
            case change_heading: page_heading_question(ctx); break;
            case change_percentage: handicap_percentage_question(ctx); break;
            case leave: leave_menu(ctx); return;
            case restore: restore_backup(ctx); break;
        }
    }
}

}  // namespace

void file_modification_menu(session::Context& ctx) {
    try {
        run_menu(ctx);
    } catch (const platform::TerminationRequested&) {
        // A hang-up or a request to end in the middle of the menu keeps what was done
        // in it, as leaving it would; an action cut short leaves nothing half done
        // (a game is stored whole once its last question is answered).
        leave_menu(ctx);
        throw;
    }
}

}  // namespace teeward::maintenance
