#pragma once
// What the report shows of one player, worked out once for the screen and for
// paper: every stored game with its handicap, net score and index, the lowest-net
// mark, and the header with the current index and handicap.
#include <cstdint>
#include <string>
#include <vector>

#include "database/score_database.hpp"
#include "handicap/handicap.hpp"

namespace teeward::reports {

struct GameLine {
    const database::GameRecord* game;
    std::int16_t course_handicap;  // for this game, from the games before it
    std::int16_t net;
    float index;   // as it stood before this game
    bool lowest;   // the first game with the lowest net score
};

struct PlayerBlock {
    bool has_games = false;
    std::string no_scores_text;  // when the player has no games
    std::string header;
    std::vector<GameLine> games;
    // The next game's index and course handicap at the default slope, as the header
    // gives them; 0 without games.
    float current_index = 0.0f;
    std::int16_t current_handicap = 0;
    // Room for the games' handicaps and the next game's, kept from one player to
    // the next.
    std::vector<handicap::Handicap> handicaps;
};

PlayerBlock player_block(const database::ScoreDatabase& db, int slot);
// The same into block, whose room it reuses: a report of every player allocates
// once, not once per player.
void fill_player_block(const database::ScoreDatabase& db, int slot, PlayerBlock& block);

// "85:72*   ": gross number text, ":", trimmed net, the mark or a blank, three blanks.
std::string short_form_item(const GameLine& line);
// The same item written at out, which has room for short_form_item_room characters;
// the end of it.
inline constexpr int short_form_item_room = 2 * 6 + 5;  // two 16-bit number texts
char* put_short_form_item(char* out, const GameLine& line);

}  // namespace teeward::reports
