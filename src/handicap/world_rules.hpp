#pragma once
// The world-rules index (estimate): a second index beside the group's own, worked
// out from the same stored games as the rules golf's national bodies have followed
// since 2020 (with their 2024 changes) work out theirs. It is an estimate: the
// gross score stands in for the adjusted gross score, which needs the hole scores
// the set does not hold.
//
// For each game in the order of play:
//   differential = 113 / slope x (gross - course rating - PCC), to a tenth, a half
//     upward (1.55 gives 1.6, -1.55 gives -1.5);
//   of the most recent 20 differentials the lowest count (counted_differentials),
//     their average, to a tenth, plus the adjustment of 3 to 6 games;
//   once 20 are held, a rise of more than 3.0 above the low index (the lowest
//     index of the 365 days before the game's day) is halved, and no index is more
//     than 5.0 above it;
//   no index is above 54.0;
//   a differential (unrounded) 7.0 to 9.9 below the index in effect when it was played takes
//     1.0 off each of the most recent 20 (itself included), one 10.0 or more below
//     it 2.0; these add up, and leave with their games.
//
// All of it is worked out in whole numbers, exactly: ratings and slopes as the
// decimals they were typed as (exact_decimal.hpp), differentials and indexes in
// tenths, each division rounded once, where the rules round. One pass gives the
// figures and the working that explains them (WorldRulesWorking); nothing is
// worked out again to explain it.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "database/calendar_date.hpp"
#include "database/course_list.hpp"
#include "database/exact_decimal.hpp"
#include "database/score_database.hpp"

namespace teeward::handicap::world {

inline constexpr int window_room = 20;      // the most recent differentials the index looks at
inline constexpr int highest_index = 540;   // 54.0, in tenths
inline constexpr int soft_cap_rise = 30;    // 3.0
inline constexpr int hard_cap_rise = 50;    // 5.0
inline constexpr int low_index_days = 365;

// How many of the lowest of n differentials count (n the most recent, up to 20),
// and the adjustment added to their average, in tenths.
struct CountRule {
    int counted = 0;     // 0 below 3: no index
    int adjustment = 0;  // -20, -10 or 0
};
CountRule counted_differentials(int n);

// What an exceptional score takes off each of the most recent 20 differentials, in
// tenths (0, 10 or 20), from the index in effect (tenths) and the new differential
// before its rounding, numerator / denominator in tenths (DifferentialWorking), as
// the rules compare them.
int exceptional_reduction(int index_in_effect, std::int64_t numerator, std::int64_t denominator);

// A game's course rating and slope as exact decimals, a slope of 0 (none) taken as
// the default slope; nothing when they cannot be used: a slope below 1, or either
// 1000 or more in size, which no course has (a damaged or hand-made set).
struct RatedFigures {
    database::ExactDecimal rating;
    database::ExactDecimal slope;
    bool default_slope = false;  // the game has no slope of its own
};
std::optional<RatedFigures> rated_figures(float rating, float slope, float default_slope);

// A stored game, as the engine takes it.
struct StoredGame {
    int game_number = 0;  // 1.., its place in the player's list
    std::int16_t gross = 0;
    float rating = 0.0f;
    float slope = 0.0f;  // 0: none, the default slope is taken
    std::string_view date;
};

struct Settings {
    float default_slope = 0.0f;                     // for a game without a slope
    const database::CourseList* courses = nullptr;  // its PCC by day; none: PCC 0 everywhere
    int near_year = 2000;  // a two-digit year is the year ending in its digits nearest this one
};

// One of the most recent 20 differentials at a game, as the index after it takes it.
struct WindowEntry {
    int game_number = 0;
    int differential = 0;  // tenths
    int reduction = 0;     // tenths taken off by the exceptional scores among the 20
    int adjusted = 0;      // differential - reduction
    int counted_place = 0; // 1.. lowest first among those that count; 0: not counted
};

// The low index at a game: the lowest index of the 365 days before its day.
struct LowIndex {
    int index = 0;        // tenths
    int game_number = 0;  // the game after which it was worked out
    std::string date;     // that game's date, as stored
    // The index was worked out before the 365 days began and was still in effect
    // when they began.
    bool in_effect_at_start = false;
};

// The index after one game, step by step.
struct IndexStep {
    int scores_held = 0;              // differentials in the record, this game's included
    std::vector<WindowEntry> window;  // the most recent 20 at most, oldest first
    CountRule rule;
    std::int64_t sum = 0;    // of the counted adjusted differentials, tenths
    int average = 0;         // sum / counted, to a tenth, a half upward
    int calculated = 0;      // average + adjustment
    // Once 20 are held; with 20 held and none: why (the day cannot be read, or no
    // index was worked out in the 365 days).
    std::optional<LowIndex> low;
    bool soft_cap = false;   // the rise above low + 3.0 was halved
    int soft_capped = 0;     // low + 3.0 + (calculated - low - 3.0) / 2, a half upward
    bool hard_cap = false;   // held at low + 5.0
    bool limited = false;    // held at 54.0
    std::optional<int> index;  // tenths; none with fewer than 3 differentials
};

// How the differential of a game was worked out: 113 x (gross - rating - PCC) /
// slope, exactly, as numerator / denominator in tenths, then rounded.
struct DifferentialWorking {
    database::ExactDecimal rating;
    database::ExactDecimal slope;
    bool default_slope = false;  // the game has no slope of its own
    int pcc = 0;
    database::ExactDecimal gross_less;  // gross - rating - PCC
    std::int64_t numerator = 0;         // 1130 x (gross - rating - PCC) x 10^4
    std::int64_t denominator = 0;       // slope x 10^4
    int differential = 0;               // numerator / denominator rounded: tenths
};

// One stored game, where it stands in the order of play.
struct PlayedGame {
    int game_number = 0;
    std::string date;                          // as stored
    std::optional<database::CalendarDate> day; // none when the date reads as no day
    std::int16_t gross = 0;
    // None when the game's rating or slope cannot be used (a slope of 0 or less,
    // a value out of all range): it has no differential and the index stays.
    std::optional<DifferentialWorking> differential;
    std::optional<int> index_before;  // in effect when it was played: the index after the game before
    int exceptional = 0;              // tenths this game takes off each of the most recent 20
    IndexStep after;                  // the index after this game (for a game without a
                                      // differential, the step of the game before)
};

struct Warning {
    enum class Kind {
        unreadable_date,  // the games keep their stored order
        unusable_game,    // no differential: rating or slope out of all range
    };
    Kind kind;
    int game_number = 0;
    std::string date;
};
// The warning as one sentence.
std::string warning_text(const Warning& warning);

struct WorldRulesWorking {
    std::vector<PlayedGame> games;  // every stored game, in the order of play
    bool stored_order = false;      // some date reads as no day: the stored order is kept
    std::vector<Warning> warnings;

    // The index after the last game played; none with fewer than 3 differentials.
    std::optional<int> current_index() const;
    // The played game of this stored number; nullptr when there is none.
    const PlayedGame* game(int game_number) const;
};

WorldRulesWorking world_rules_index(std::span<const StoredGame> games, const Settings& settings);
// The stored games of a slot, with the set's default slope and course list.
WorldRulesWorking world_rules_index(const database::ScoreDatabase& db, int slot, int near_year);

}  // namespace teeward::handicap::world
