/*
 * Runs one GameHandicaps pass over a player's games and keeps what it gives for after_game and,
 * with the full working, for the game that follows.
 */
#include "handicap/explanation.hpp"

namespace teeward::handicap {

Explanation explain(const database::ScoreDatabase& db, int slot, int after_game) {
    Explanation e;
    e.slot = slot;
    e.after_game = after_game;
    e.stored_games = db.stored_game_count(slot);
    GameHandicaps handicaps(db, slot);
    // Each result replaces the one before: with after_game 3, e.game ends as game 3's, and the
    // call below works out game 4.
    for (int k = 1; k <= after_game; ++k) e.game = handicaps.next();
    handicaps.next(&e.next);
    if (e.next.index.counted > 0) {
        e.course = after_game == e.stored_games ? e.next.course : course_handicap(db.default_slope, e.next.index.index);
    }
    if (after_game >= 1) {
        e.net = net_score_working(db.game(slot, after_game).gross, e.game.course_handicap, db.handicap_fraction);
    }
    return e;
}

}  // namespace teeward::handicap
