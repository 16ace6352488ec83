/*
 * Works out a player's index after each game, in whole tenths and exact fractions. The games are
 * first put in order of play, then taken in one loop: each gives a differential, which is compared
 * with the index in effect to find an exceptional score, and the index is then worked out from the
 * latest differentials and held down by the caps and the limit. Each step reads the results of
 * earlier games in the same list, so the order must be settled before the loop starts. A game with
 * unusable figures adds a warning and carries the step before it on.
 */
#include "handicap/world_rules.hpp"

#include <algorithm>
#include <array>
#include <numeric>
#include <cstddef>
#include <cstdlib>

namespace teeward::handicap::world {

namespace {

using database::ExactDecimal;

// The differential of a game, or nothing when its figures cannot be used.
std::optional<DifferentialWorking> differential_of(const StoredGame& game, std::optional<database::CalendarDate> day,
                                                   const Settings& settings) {
    const auto figures = rated_figures(game.rating, game.slope, settings.default_slope);
    if (!figures) return std::nullopt;
    DifferentialWorking working;
    working.rating = figures->rating;
    working.slope = figures->slope;
    working.default_slope = figures->default_slope;
    working.pcc = settings.courses && day ? settings.courses->pcc_on(*day) : 0;
    // The day's pcc comes off the gross before the rating does. Gross 85 with pcc 1 and rating
    // 71.2 leaves 128000 units; x 1130 / 1300000 for slope 130 is 111.26, so the differential is
    // 111 tenths. The fraction is kept beside it for the exceptional score test.
    working.gross_less.units = (game.gross - working.pcc) * ExactDecimal::scale - figures->rating.units;
    working.numerator = 1130 * working.gross_less.units;  // 113 x 10 tenths
    working.denominator = figures->slope.units;
    working.differential =
        static_cast<int>(database::round_half_upward(working.numerator, working.denominator));
    return working;
}

// The order of play: by day, games of one day in their stored order; or the
// stored order when some date reads as no day.
void order_of_play(std::vector<PlayedGame>& games, std::vector<std::size_t>& stored_at, bool stored_order) {
    // Positions are sorted rather than the games, so that the games and their stored positions can
    // be put in the same new order. The sort reads each game's day unchecked: stored_order must be
    // true when any game lacks one.
    std::vector<std::size_t> order(games.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    if (!stored_order) {
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return games[a].day->ordinal() < games[b].day->ordinal();
        });
    }
    std::vector<PlayedGame> played;
    played.reserve(games.size());
    std::vector<std::size_t> at;
    at.reserve(games.size());
    for (const std::size_t i : order) {
        played.push_back(std::move(games[i]));
        at.push_back(stored_at[i]);
    }
    games = std::move(played);
    stored_at = std::move(at);
}

// The low index for the game at position j: the lowest index worked out after the
// games before it played in the 365 days before its day, and the one in effect
// when those days began. day_numbers holds each game's day number, where it has a day.
std::optional<LowIndex> low_index(const std::vector<PlayedGame>& games, const std::vector<long>& day_numbers,
                                  std::size_t j, bool stored_order) {
    // Walks back from the game before j, so it relies on the indexes of all earlier games being
    // filled in already. A game without a day has no 365 days to look at and gets no low index.
    if (!games[j].day) return std::nullopt;
    const long day = day_numbers[j];
    const long first = day - low_index_days;
    std::optional<LowIndex> low;
    const auto consider = [&](const PlayedGame& game, bool at_start) {
        // Strictly lower, so of equal indexes the one met first stays, which is the latest in the
        // order of play.
        if (!low || *game.after.index < low->index)
            low = LowIndex{*game.after.index, game.game_number, game.date, at_start};
    };
    bool start_found = false;
    for (std::size_t p = j; p-- > 0;) {
        const PlayedGame& game = games[p];
        // A game without a differential only carries a copy of an earlier step; counting it would
        // name the wrong game as the source of the low index.
        if (!game.differential || !game.after.index || !game.day) continue;
        const long played = day_numbers[p];
        // With day 1000 the days run from 635 to 999: a game on day 635 is within them, one on 634
        // is before them. Games of the same day as j do not count, even where they stand before
        // it.
        if (played >= first && played < day) {
            consider(game, false);
        } else if (played < first && !start_found) {
            consider(game, true);  // the latest before the days began: still in effect then
            start_found = true;
            // In stored order the days may go up and down, so a game further back can still fall
            // within the 365 days and the walk must go on.
            if (!stored_order) break;  // every game before it is older still
        }
    }
    return low;
}

// The index after the newest of the differentials, with its steps.
IndexStep index_step(const std::vector<int>& differentials, const std::vector<int>& exceptional,
                     const std::vector<int>& game_numbers) {
    IndexStep step;
    const std::size_t n = differentials.size();
    step.scores_held = static_cast<int>(n);
    // With 23 differentials the window starts at position 3. The comparison comes first because
    // the subtraction is unsigned and would wrap with fewer than 20.
    const std::size_t from = n > static_cast<std::size_t>(window_room) ? n - window_room : 0;
    step.window.resize(n - from);
    // Every exceptional score among the 20 reduces each of them at or before it.
    int reduction = 0;
    // Newest to oldest, so the reduction adds up on the way back. With 10 for the newest score and
    // 20 for the one three before it, the newest three are reduced by 10, and that one and the
    // older ones by 30. The differentials passed in stay unreduced, so each step works the
    // reductions out afresh.
    for (std::size_t i = n; i-- > from;) {
        reduction += exceptional[i];
        WindowEntry& entry = step.window[i - from];
        entry.game_number = game_numbers[i];
        entry.differential = differentials[i];
        entry.reduction = reduction;
        entry.adjusted = differentials[i] - reduction;
    }
    step.rule = counted_differentials(static_cast<int>(step.window.size()));
    // Too few scores: the step goes back without an index, and the caller must not put it through
    // the caps.
    if (step.rule.counted == 0) return step;

    // The lowest first; of equal ones, the older first.
    std::array<std::size_t, window_room> lowest;
    // Only the places up to held are filled and sorted; the rest of the array has no set value.
    // The count rule asks for no more places than the window has.
    const auto held = lowest.begin() + static_cast<std::ptrdiff_t>(step.window.size());
    std::iota(lowest.begin(), held, std::size_t{0});
    std::sort(lowest.begin(), held, [&](std::size_t a, std::size_t b) {
        const int first = step.window[a].adjusted, second = step.window[b].adjusted;
        return first < second || (first == second && a < b);
    });
    // The sum takes the adjusted differentials, with the exceptional reductions already in them.
    for (int place = 1; place <= step.rule.counted; ++place) {
        WindowEntry& entry = step.window[lowest[static_cast<std::size_t>(place - 1)]];
        entry.counted_place = place;
        step.sum += entry.adjusted;
    }
    // With 98, 112 and 131 held and no reductions, only 98 counts: the average is 98, and the
    // adjustment of -20 makes the calculated index 78, or 7.8.
    step.average = static_cast<int>(database::round_half_upward(step.sum, step.rule.counted));
    step.calculated = step.average + step.rule.adjustment;
    return step;
}

// The caps and the limit on the calculated index.
void finish(IndexStep& step) {
    // Needs a calculated index, so at least one counted score. The order matters: the soft cap
    // halves the rise beyond its threshold, the hard cap then looks at what is left, and the
    // highest index limits the result last, with or without a low index.
    int index = step.calculated;
    if (step.low) {
        const int low = step.low->index;
        if (index - low > soft_cap_rise) {
            step.soft_cap = true;
            // Only the part above the soft cap's rise is halved: 15 tenths too many become 7.5,
            // rounded up to 8.
            step.soft_capped =
                low + soft_cap_rise + static_cast<int>(database::round_half_upward(index - low - soft_cap_rise, 2));
            index = step.soft_capped;
        }
        if (index - low > hard_cap_rise) {
            step.hard_cap = true;
            index = low + hard_cap_rise;
        }
    }
    if (index > highest_index) {
        step.limited = true;
        index = highest_index;
    }
    step.index = index;
}

}  // namespace

std::optional<RatedFigures> rated_figures(float rating, float slope, float default_slope) {
    // Within these, every product the rules take stays far within 64 bits and
    // every differential within an int.
    constexpr std::int64_t room = 1000 * ExactDecimal::scale;
    // Only a slope of exactly 0 takes the default. A negative one goes through as it is and is
    // turned down below.
    const bool default_slope_taken = slope == 0.0f;
    const auto exact_rating = database::exact_decimal_of(rating);
    const auto exact_slope = database::exact_decimal_of(default_slope_taken ? default_slope : slope);
    // The default slope has to pass the same tests. A slope of at least 1 keeps the differential's
    // denominator above zero.
    if (!exact_rating || !exact_slope || std::abs(exact_rating->units) >= room ||
        exact_slope->units < ExactDecimal::scale || exact_slope->units >= room)
        return std::nullopt;
    return RatedFigures{*exact_rating, *exact_slope, default_slope_taken};
}

// The adjustment is in tenths, so -20 takes 2.0 off the average. The tests go up in n, so each
// line needs only its upper bound: 7 and 8 both reach the line for n <= 8. A count of 0 means no
// index yet.
CountRule counted_differentials(int n) {
    if (n < 3) return {0, 0};
    if (n == 3) return {1, -20};
    if (n == 4) return {1, -10};
    if (n == 5) return {1, 0};
    if (n == 6) return {2, -10};
    if (n <= 8) return {2, 0};
    if (n <= 11) return {3, 0};
    if (n <= 14) return {4, 0};
    if (n <= 16) return {5, 0};
    if (n <= 18) return {6, 0};
    if (n == 19) return {7, 0};
    return {8, 0};
}

// Compares the exact fraction, not the rounded differential: against an index of 150, a
// differential of 80.4 tenths is 69.6 below and gives no reduction, though rounded to 80 it would
// give 10. The denominator must be positive for the comparisons to hold.
int exceptional_reduction(int index_in_effect, std::int64_t numerator, std::int64_t denominator) {
    // How far below the index, times the denominator: index - numerator / denominator.
    const std::int64_t below = index_in_effect * denominator - numerator;
    if (below >= 100 * denominator) return 20;
    if (below >= 70 * denominator) return 10;
    return 0;
}

std::string warning_text(const Warning& warning) {
    const std::string game = "Game " + std::to_string(warning.game_number);
    switch (warning.kind) {
    case Warning::Kind::unreadable_date:
        return game + ": the date \"" + warning.date +
               "\" is not a calendar date, so the games are taken in their stored order.";
    case Warning::Kind::unusable_game:
        return game + " (" + warning.date +
               "): its course rating or slope cannot be used, so it has no differential.";
    }
    return game;
}

// The last game in the order of play, which need not have the highest number. If that game was
// unusable, its copied step still gives the index in effect; there is none while too few games
// count.
std::optional<int> WorldRulesWorking::current_index() const {
    if (games.empty()) return std::nullopt;
    return games.back().after.index;
}

const PlayedGame* WorldRulesWorking::game(int game_number) const {
    // Searched one by one, since sorting by day can leave the numbers out of order. The pointer
    // leads into games and lasts only as long as that list is left unchanged.
    for (const PlayedGame& played : games)
        if (played.game_number == game_number) return &played;
    return nullptr;
}

WorldRulesWorking world_rules_index(std::span<const StoredGame> games, const Settings& settings) {
    WorldRulesWorking working;
    working.games.reserve(games.size());
    std::vector<std::size_t> stored_at;
    stored_at.reserve(games.size());
    for (std::size_t i = 0; i < games.size(); ++i) {
        PlayedGame played;
        played.game_number = games[i].game_number;
        played.date = games[i].date;
        played.gross = games[i].gross;
        played.day = database::calendar_date(games[i].date, settings.near_year);
        // One unreadable date is enough to keep all the games in stored order, as that game could
        // not be placed among the others.
        if (!played.day) {
            working.stored_order = true;
            working.warnings.push_back({Warning::Kind::unreadable_date, played.game_number, played.date});
        }
        working.games.push_back(std::move(played));
        stored_at.push_back(i);
    }
    order_of_play(working.games, stored_at, working.stored_order);
    // A game without a day keeps the number 0 here, so the day itself must be checked before its
    // number is used.
    std::vector<long> day_numbers(working.games.size());
    for (std::size_t j = 0; j < day_numbers.size(); ++j)
        if (working.games[j].day) day_numbers[j] = working.games[j].day->day_number();

    std::vector<int> differentials, exceptional, game_numbers;
    const IndexStep none;
    const IndexStep* current = &none;  // the index after the game before
    for (std::size_t j = 0; j < working.games.size(); ++j) {
        PlayedGame& played = working.games[j];
        played.index_before = current->index;
        // The played games have changed places, so stored_at leads back to the stored game that
        // holds the rating and slope.
        played.differential = differential_of(games[stored_at[j]], played.day, settings);
        if (!played.differential) {
            working.warnings.push_back({Warning::Kind::unusable_game, played.game_number, played.date});
            // The whole step is copied, so the next game and the current index still find the
            // index in effect.
            played.after = *current;
            continue;
        }
        const DifferentialWorking& exact = *played.differential;
        const int differential = exact.differential;
        // Measured against the index before this game; without one, no score is exceptional. It is
        // set before the index step, so the reduction already applies to this game's own
        // differential.
        played.exceptional =
            current->index ? exceptional_reduction(*current->index, exact.numerator, exact.denominator) : 0;
        // These three lists grow together, so one position means the same game in each. Unusable
        // games are in none of them and take no place in the window.
        differentials.push_back(differential);
        exceptional.push_back(played.exceptional);
        game_numbers.push_back(played.game_number);

        IndexStep step = index_step(differentials, exceptional, game_numbers);
        if (step.rule.counted > 0) {
            // The low index, and with it both caps, comes in once 20 usable scores are held;
            // before that only the highest index limits the result.
            if (step.scores_held >= window_room)
                step.low = low_index(working.games, day_numbers, j, working.stored_order);
            finish(step);
        }
        played.after = std::move(step);
        current = &played.after;  // the games stay where they are: none is added from here
    }
    return working;
}

WorldRulesWorking world_rules_index(const database::ScoreDatabase& db, int slot, int near_year) {
    const int count = db.stored_game_count(slot);
    std::vector<StoredGame> games;
    games.reserve(static_cast<std::size_t>(count));
    // Game numbers start at 1, and each is kept with its game so that it survives the sorting by
    // day.
    for (int number = 1; number <= count; ++number) {
        const database::GameRecord& game = db.game(slot, number);
        games.push_back({number, game.gross, game.rating, game.slope, game.date.view()});
    }
    // A course list that is not held is passed as none, which makes every pcc 0.
    const Settings settings{db.default_slope, db.courses.held ? &db.courses : nullptr, near_year};
    return world_rules_index(games, settings);
}

}  // namespace teeward::handicap::world
