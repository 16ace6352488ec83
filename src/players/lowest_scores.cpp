#include <string>

#include "database/number_text.hpp"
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

    // The holders stay; the mark hides them everywhere.
    for (database::LowRecord* record : {&db.season_gross, &db.season_net, &db.today_gross,
                                        &db.today_net}) {
        record->value = database::no_score;
    }
    ctx.storage.save_score_and_day_files();
}

}  // namespace teeward::players
