#include "reports/player_block.hpp"

#include <algorithm>

#include "database/number_text.hpp"
#include "handicap/handicap.hpp"

namespace teeward::reports {
namespace {

constexpr std::int16_t lowest_start = 9990;  // above every net score the mark can go to

}  // namespace

PlayerBlock player_block(const database::ScoreDatabase& db, int slot) {
    using database::number_text;
    using database::trimmed_number_text;
    PlayerBlock block;
    const bool in_table = slot >= 1 && slot <= db.player_capacity;
    if (!in_table || db.game(slot, 1).gross == 0) {
        block.no_scores_text = "No scores for player # " + number_text(slot) + ": " +
                               (in_table ? db.name(slot) : std::string());
        return block;
    }
    block.has_games = true;

    std::int16_t lowest = lowest_start;
    block.games.reserve(static_cast<std::size_t>(db.games_per_player));  // filled without moving
    handicap::GameHandicaps handicaps(db, slot);
    for (int k = 1; k <= db.games_per_player && db.game(slot, k).gross != 0; ++k) {
        const auto& game = db.game(slot, k);
        const auto handicap = handicaps.next();
        const auto net = handicap::net_score(game.gross, handicap.course_handicap, db.handicap_fraction);
        if (net < lowest) lowest = net;
        block.games.push_back({&game, handicap.course_handicap, net, handicap.index, false});
    }
    for (auto& line : block.games) {
        if (line.net == lowest) {
            line.lowest = true;
            break;
        }
    }

    const auto current = handicaps.next();  // the next game's
    block.current_index = current.index;
    block.current_handicap = current.course_handicap;
    block.header = "Player #" + number_text(slot) + ": " + db.name(slot) +
                   "  Current Index=" + trimmed_number_text(current.index) +
                   " Handicap (at slope" + number_text(db.default_slope) +
                   ")=" + trimmed_number_text(current.course_handicap);
    return block;
}

char* put_short_form_item(char* out, const GameLine& line) {
    out = database::put_number_text(out, line.game->gross);
    *out++ = ':';
    char* const net = out;
    out = database::put_number_text(out, line.net);
    if (*net == ' ') out = std::copy(net + 1, out, net);  // trimmed
    return std::copy_n(line.lowest ? "*   " : "    ", 4, out);
}

std::string short_form_item(const GameLine& line) {
    char item[short_form_item_room];
    return std::string(item, put_short_form_item(item, line));
}

}  // namespace teeward::reports
