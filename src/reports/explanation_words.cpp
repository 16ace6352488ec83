/*
 * Supplies the phrases that both forms of the explanation share, so that they name games, rules
 * and the explained index alike. The phrases build on one another: games gives the counts used in
 * counted_rule and opening, and opening names its games through game_name.
 */
#include "reports/explanation_words.hpp"

#include "database/number_text.hpp"
#include "handicap/handicap.hpp"

namespace teeward::reports::explanation_words {

std::string games(int count) { return std::to_string(count) + (count == 1 ? " game" : " games"); }

std::string game_name(const database::ScoreDatabase& db, int slot, int number) {
    return "game " + std::to_string(number) + " (" + db.game(slot, number).date + ")";
}

std::string wanted_game(const handicap::Explanation& e) {
    return e.after_game == e.stored_games ? "the next game" : "game " + std::to_string(e.after_game + 1);
}

// Expects counted to be what counted_differentials gives for n. It walks down to the start of the
// run with that count, then up to its end: from 8, where 7 and 8 count alike, low becomes 7 and
// high 8.
std::string counted_rule(int n, int counted) {
    using handicap::counted_differentials;
    constexpr int window = handicap::IndexWorking::window_room;
    // Game counts beyond the window are treated as a full one.
    int low = n < window ? n : window;
    while (low > 0 && counted_differentials(low - 1) == counted) --low;
    int high = low;
    while (high < window && counted_differentials(high + 1) == counted) ++high;
    if (low == 0) return "with fewer than " + games(high + 1);
    if (high == window) return "with " + games(low) + " or more";
    if (high == low) return "with " + games(low);
    return "with " + std::to_string(low) + (high == low + 1 ? " or " : " to ") + games(high);
}

std::string opening(const database::ScoreDatabase& db, const handicap::Explanation& e) {
    std::string text = "Player #" + database::number_text(e.slot) + ": " + db.name(e.slot) + "\n";
    // Tested first, because with no stored games the next test would also hold and ask for game 0.
    if (e.after_game == 0) {
        text += "No games yet: the index for the first game.\n";
    } else if (e.after_game == e.stored_games) {
        text += "Index after " + game_name(db, e.slot, e.after_game) + ", the last of " + games(e.stored_games) +
                ": the current index, for the next game.\n";
    } else {
        text += "Index after " + game_name(db, e.slot, e.after_game) + " of " + games(e.stored_games) +
                ": the index for " + game_name(db, e.slot, e.after_game + 1) + ".\n";
    }
    return text;
}

}  // namespace teeward::reports::explanation_words
