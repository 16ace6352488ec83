#pragma once
// Why a player's index after one of their games is what it is: the working of the
// handicap computation for the game after it, the course handicap that index gives,
// and the game's own handicap and net score, all from one pass of the engine.
#include "database/score_database.hpp"
#include "handicap/handicap.hpp"
#include "handicap/working.hpp"

namespace teeward::handicap {

struct Explanation {
    int slot = 0;
    int after_game = 0;    // K; 0 for a player without games
    int stored_games = 0;  // n
    // The computation for game K + 1: its window, sum and rounding give the index.
    HandicapWorking next;
    // The course handicap of that index: the engine's own for the next game when K is
    // the last game, else at the default slope. All zero without an index.
    CourseHandicapWorking course;
    // Game K's handicap, from the games before it, and its net score; K >= 1.
    Handicap game;
    NetScoreWorking net;
};

// after_game runs 0..the stored games of slot.
Explanation explain(const database::ScoreDatabase& db, int slot, int after_game);

}  // namespace teeward::handicap
