#pragma once
// The handicap index of a player as it stood before game k, from the games before
// it, and the course handicap for game k; the net score rule.
#include <cstdint>
#include <span>

#include "database/rounding.hpp"
#include "database/score_database.hpp"
#include "handicap/recent_games.hpp"
#include "handicap/working.hpp"

namespace teeward::handicap {

struct Handicap {
    float index = 0.0f;                 // rounded to tenths; 0 with fewer than 5 prior games
    std::int16_t course_handicap = 0;   // -3..40
};

// The handicaps of one player's games in game order, from one pass over them: each
// next() gives what compute gives for the next game number. Allocates nothing.
class GameHandicaps {
public:
    // The first next() is for game k.
    GameHandicaps(const database::ScoreDatabase& db, int slot, int k = 1);
    // Game k's handicap; then k moves on. Games 1..k-1 must all hold games. With a
    // working, every step of it goes there too.
    Handicap next(HandicapWorking* working = nullptr);

private:
    // The window before game k into working, with its game numbers and slopes.
    void window(int k, int counted, HandicapWorking& working) const;

    const database::ScoreDatabase& db_;
    int slot_;
    int k_;
    RecentGames recent_;
};

// The handicaps of games 1..out.size() of a player, each from the games before it,
// as GameHandicaps' next() gives them one after another; games 1..out.size() - 1
// must all hold games. Worked out in two passes: first each game's sum, which
// follows from the games before it, then each game's own arithmetic, which the
// processor can then carry out for several games at once.
void game_handicaps(const database::ScoreDatabase& db, int slot, std::span<Handicap> out);

// k runs 1..G+1; games 1..k-1 must all hold games. Allocates nothing.
Handicap compute(const database::ScoreDatabase& db, int slot, int k);

// How many of the lowest keys count with n games before the wanted one: 0 below 5.
int counted_differentials(int n);

// The course handicap of an index for a game rated at slope, with its steps.
CourseHandicapWorking course_handicap(float slope, float index);

// The same with its steps.
NetScoreWorking net_score_working(std::int16_t gross, std::int16_t course_handicap, float fraction);
// floor(gross - course_handicap x fraction + 0.5), in double precision. Inline, as
// the report works one out for every game; only a damaged handicap fraction takes
// the steps' limits.
inline std::int16_t net_score(std::int16_t gross, std::int16_t course_handicap, float fraction) {
    const double net = database::round_half_up(gross - static_cast<double>(course_handicap) * fraction);
    if (net >= -32768.0 && net <= 32767.0) return static_cast<std::int16_t>(net);
    return net_score_working(gross, course_handicap, fraction).net;
}

}  // namespace teeward::handicap
