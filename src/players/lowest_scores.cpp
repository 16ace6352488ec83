#include <string>

#include "database/number_text.hpp"
#include "database/season.hpp"
#include "platform/system_date.hpp"
#include "players/players_menu.hpp"
#include "session/read_only.hpp"

namespace teeward::players {

namespace {

std::string record_lines(const char* label, const database::ScoreDatabase& db,
                         const database::LowRecord& record) {
    return label + database::number_text(record.value) + "\rearned by " + db.name(record.holder) +
           "\r";
}

}  // namespace

void lowest_scores(session::Context& ctx) {
    database::ScoreDatabase& db = ctx.db;
    if (db.season_net.value == database::no_score) {
        ctx.ui.service().message_box("No scores entered.", "",
                                     dialogs::style::no_icon + dialogs::style::ok);
        return;
    }
    std::string question = record_lines("Lowest gross score this season is", db, db.season_gross) +
                           record_lines("Lowest net score this season is", db, db.season_net);
    if (db.today_gross.value != database::no_score) {
        question += record_lines("Lowest gross score today is", db, db.today_gross) +
                    record_lines("Lowest net score today is", db, db.today_net);
    }
    if (!ctx.ui.yes_no(question + "Do you want to reset low scores") || session::refuse_change(ctx)) return;

    // The holders stay; the mark hides them everywhere. The new season's start is
    // saved with the records, in the same commit, so no recompute brings them back.
    database::start_new_season(db, platform::system_date());
    ctx.storage.save_score_and_day_files();
}

}  // namespace teeward::players
