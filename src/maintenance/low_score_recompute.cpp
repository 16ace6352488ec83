#include "maintenance/low_score_recompute.hpp"

#include "database/low_records.hpp"
#include "database/season.hpp"
#include "handicap/handicap.hpp"

namespace teeward::maintenance {

void recompute_low_records(database::ScoreDatabase& db) {
    // Holders stay as they were; the no-score mark hides them.
    for (auto* record : {&db.season_gross, &db.season_net, &db.today_gross, &db.today_net})
        record->value = database::no_score;

    const database::SeasonGames season(db);
    for (int slot = 1; slot <= db.highest_player; ++slot) {
        const auto holder = static_cast<std::int16_t>(slot);
        handicap::GameHandicaps handicaps(db, slot);
        for (int k = 1; k <= db.games_per_player; ++k) {
            const auto& game = db.game(slot, k);
            if (game.gross == 0) break;  // the first empty game ends the player's list
            // Every game takes its place in the handicaps; only the season's count.
            const auto course_handicap = handicaps.next().course_handicap;
            if (!season.counts(slot, k)) continue;
            const auto net = handicap::net_score(game.gross, course_handicap, db.handicap_fraction);
            database::update_record(db.season_gross, game.gross, holder);
            database::update_record(db.season_net, net, holder);
            if (game.date == db.today_date) {
                database::update_record(db.today_gross, game.gross, holder);
                database::update_record(db.today_net, net, holder);
            }
        }
    }
}

}  // namespace teeward::maintenance
