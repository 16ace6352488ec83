/*
 * Works out what the report shows for one player: the stored games with their net scores, the mark
 * on the lowest net, and a header with the current index and handicap. A block may be refilled for
 * one player after another, so the lines and texts of the player before are cleared on the way.
 * The short form items are written from the finished game lines.
 */
#include "reports/player_block.hpp"

#include <algorithm>

#include "database/number_text.hpp"
#include "handicap/handicap.hpp"

namespace teeward::reports {
namespace {

constexpr std::int16_t lowest_start = 9990;  // above every net score the mark can go to

// The number text without its leading blank.
void append_trimmed(std::string& text, double value) {
    // text may already hold part of a header, so the blank is looked for where the number begins,
    // not at the front.
    const std::size_t start = text.size();
    database::append_number_text(text, value);
    if (text[start] == ' ') text.erase(start, 1);
}

}  // namespace

PlayerBlock player_block(const database::ScoreDatabase& db, int slot) {
    PlayerBlock block;
    fill_player_block(db, slot, block);
    return block;
}

void fill_player_block(const database::ScoreDatabase& db, int slot, PlayerBlock& block) {
    using database::append_number_text;
    block.games.clear();
    block.current_index = 0.0f;
    block.current_handicap = 0;
    const bool in_table = slot >= 1 && slot <= db.player_capacity;
    // The slot is checked before the table is read. A gross of 0 in the first game means that the
    // player has none.
    block.has_games = in_table && db.game(slot, 1).gross != 0;
    if (!block.has_games) {
        block.header.clear();
        block.no_scores_text = "No scores for player # ";
        append_number_text(block.no_scores_text, slot);
        block.no_scores_text += ": ";
        if (in_table) block.no_scores_text += db.name(slot);
        return;
    }
    block.no_scores_text.clear();

    std::int16_t lowest = lowest_start;
    const int stored = db.stored_game_count(slot);
    // One more than the games: entry k - 1 goes with game k, the last with the game still to be
    // played. With 3 games, entries 0 to 2 are used in the loop and entry 3 is the current one.
    block.handicaps.resize(static_cast<std::size_t>(stored) + 1);
    handicap::game_handicaps(db, slot, block.handicaps);
    block.games.reserve(static_cast<std::size_t>(db.games_per_player));  // filled without moving
    for (int k = 1; k <= stored; ++k) {
        const auto& game = db.game(slot, k);
        const auto& handicap = block.handicaps[static_cast<std::size_t>(k - 1)];
        const auto net = handicap::net_score(game.gross, handicap.course_handicap, db.handicap_fraction);
        if (net < lowest) lowest = net;
        // The line points to the game got from db, so the block must not be used after db is gone.
        // The mark stays false until all net scores are known.
        block.games.push_back({&game, handicap.course_handicap, net, handicap.index, false});
    }
    // Only the first of equal lowest scores is marked: 72, 70, 70 marks the second game.
    for (auto& line : block.games) {
        if (line.net == lowest) {
            line.lowest = true;
            break;
        }
    }

    const auto current = block.handicaps.back();  // the next game's
    block.current_index = current.index;
    block.current_handicap = current.course_handicap;
    // Built in place, its room kept from one player to the next.
    std::string& header = block.header;
    // The slot and the slope keep the blank of their number text, the values after an equals sign
    // lose it: Player # 12, but )=14.
    header = "Player #";
    append_number_text(header, slot);
    header += ": ";
    header += db.name(slot);
    header += "  Current Index=";
    append_trimmed(header, current.index);
    header += " Handicap (at slope";
    append_number_text(header, db.default_slope);
    header += ")=";
    append_trimmed(header, current.course_handicap);
}

char* put_short_form_item(char* out, const GameLine& line) {
    out = database::put_number_text(out, line.game->gross);
    *out++ = ':';
    char* const net = out;
    out = database::put_number_text(out, line.net);
    // Moves the digits one place left over the blank; the copy runs forward, so the overlap is
    // harmless. Gross 85 with a lowest net of 72 gives " 85:72*   ", where the gross keeps its
    // blank.
    if (*net == ' ') out = std::copy(net + 1, out, net);  // trimmed
    return std::copy_n(line.lowest ? "*   " : "    ", 4, out);
}

std::string short_form_item(const GameLine& line) {
    char item[short_form_item_room];
    return std::string(item, put_short_form_item(item, line));
}

}  // namespace teeward::reports
