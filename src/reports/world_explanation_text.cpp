/*
 * Turns a finished world-rules working into wrapped sentences and one table. The game to explain
 * is picked first; then the parts append to one string in the order of the calculation: who and
 * when, the differentials looked at, the ones that count, the caps, the index and its course
 * handicap. Indexes and differentials come as whole tenths and unrounded values as numerator and
 * denominator, so a quotient can be shown beside the figure it rounds to. A player without games
 * gets the opening alone, and a game without an index ends before the course handicap.
 */
#include "reports/world_explanation_text.hpp"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "database/exact_decimal.hpp"
#include "database/number_text.hpp"
#include "handicap/world_course_handicap.hpp"
#include "reports/text_table.hpp"
#include "reports/wrapped_text.hpp"

namespace teeward::reports {
namespace {

using database::exact_decimal_text;
using database::quotient_text;
using database::tenths_text;
namespace world = handicap::world;

// Tenths, as the rules write them: "13.2", "-1.5".
std::string tenths(std::int64_t value) { return tenths_text(value); }

// A quotient of tenths before its rounding: numerator / denominator tenths.
// A quotient before its rounding, with one decimal at least: "15.0", "13.075", "6.8333...".
std::string unrounded(std::int64_t numerator, std::int64_t denominator) {
    const std::string text = quotient_text(numerator, denominator, 4);
    return text.find('.') == std::string::npos ? text + ".0" : text;
}

// A quotient of tenths before its rounding: numerator / denominator tenths.
std::string unrounded_tenths(std::int64_t numerator, std::int64_t denominator) {
    // The quotient is in tenths, so ten times the denominator gives it in whole units: 1695 / 113
    // is 15 tenths and prints as 1695 / 1130, "1.5".
    return unrounded(numerator, denominator * 10);
}

std::string differentials(int count) {
    return std::to_string(count) + (count == 1 ? " differential" : " differentials");
}

// "games 4 and 6", "games 2, 5 and 9", "game 3".
std::string game_list(std::vector<int> numbers) {
    // The list is a copy, so sorting it leaves the caller's order alone. It must not be empty, or
    // the text would be "games " with nothing after it.
    std::sort(numbers.begin(), numbers.end());
    std::string text = numbers.size() == 1 ? "game " : "games ";
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) text += i + 1 == numbers.size() ? " and " : ", ";
        text += std::to_string(numbers[i]);
    }
    return text;
}

std::string game_name(const world::PlayedGame& game) {
    return "game " + std::to_string(game.game_number) + " (" + game.date + ")";
}

// The run of counts of differentials that the rules treat as they treat n: "with 3
// differentials", "with 7 or 8 differentials", "with 9 to 11 differentials".
std::string count_rule(int n) {
    // The rule for n is asked for, then the run is widened downwards and upwards for as long as
    // the neighbouring count has the same rule. Starting from 7 or from 8 therefore gives the same
    // words, "with 7 or 8 differentials".
    const world::CountRule rule = world::counted_differentials(n);
    if (rule.counted == 0) return "with fewer than 3 differentials";
    // Both parts must match: two counts may use the same number of differentials and still differ
    // in the adjustment, and then they need separate words.
    const auto same = [&](int m) {
        const world::CountRule other = world::counted_differentials(m);
        return other.counted == rule.counted && other.adjustment == rule.adjustment;
    };
    // The search stops at 1 and at window_room, so the rule is not asked about counts outside that
    // range unless n itself is.
    int low = n;
    while (low > 1 && same(low - 1)) --low;
    int high = n;
    while (high < world::window_room && same(high + 1)) ++high;
    if (high == low) return "with " + differentials(low);
    return "with " + std::to_string(low) + (high == low + 1 ? " or " : " to ") + differentials(high);
}

// Writes who the player is and which game the index follows. position is the place in the order of
// play, from 0, while game_name shows the stored number, so the two can differ. Without games
// position is not used as an index.
void opening(std::string& text, const database::ScoreDatabase& db, int slot, const world::WorldRulesWorking& working,
             std::size_t position) {
    text += "Player #" + database::number_text(slot) + ": " + db.name(slot) + "\n";
    if (working.games.empty()) {
        paragraph(text, "No games yet: there is no world-rules index (estimate).");
    } else if (position + 1 == working.games.size()) {
        paragraph(text, "World-rules index (estimate) after " + game_name(working.games[position]) + ", the last of " +
                            std::to_string(working.games.size()) + " games in the order of play: the current index.");
    } else {
        paragraph(text, "World-rules index (estimate) after " + game_name(working.games[position]) + ", game " +
                            std::to_string(position + 1) + " of " + std::to_string(working.games.size()) +
                            " in the order of play.");
    }
    std::string notes =
        "It is an estimate: the gross score stands in for the adjusted gross score, which needs the hole scores.";
    // Stored numbers count from 1, so games in their stored order have number i + 1 at place i. An
    // order of play of 2, 1, 3 fails this at the first place and brings in the note about dates.
    bool reordered = false;
    for (std::size_t i = 0; i < working.games.size(); ++i)
        reordered = reordered || working.games[i].game_number != static_cast<int>(i) + 1;
    if (reordered) notes += " The games are taken in the order of their dates; games of one day in their stored order.";
    for (const world::Warning& warning : working.warnings) notes += " " + world::warning_text(warning);
    paragraph(text, notes);
}

// Writes the games the index looks at, how a differential is worked out, and the exceptional
// scores among them. The window must hold at least one entry, since its front and back are read at
// once; the caller skips this part for an empty one.
void window_table(std::string& text, const database::ScoreDatabase& db, const world::WorldRulesWorking& working,
                  const world::IndexStep& step) {
    const int first = step.window.front().game_number;
    const int last = step.window.back().game_number;
    const int shown = static_cast<int>(step.window.size());
    // When more differentials are held than looked at, both counts are given, as in "the 20 most
    // recent of the 25 differentials"; otherwise the one count is enough.
    paragraph(text, "It looks at the " +
                        (shown < step.scores_held
                             ? std::to_string(shown) + " most recent of the " + differentials(step.scores_held)
                             : differentials(shown)) +
                        ", from game " + std::to_string(first) + " to game " + std::to_string(last) +
                        " in the order of play.");
    TextTable table({{"Game", TextTable::Align::right},
                     {"Date", TextTable::Align::left},
                     {"Gross", TextTable::Align::right},
                     {"Rating", TextTable::Align::right},
                     {"Slope", TextTable::Align::right},
                     {"PCC", TextTable::Align::right},
                     {"Differential", TextTable::Align::right},
                     {"Less", TextTable::Align::right},
                     {"Used", TextTable::Align::left}});
    std::string notes;
    bool any_pcc = false;
    for (const world::WindowEntry& entry : step.window) {
        // Each window entry must name a game in the working that has a differential: both are read
        // here without a check, and again in the loop over exceptional scores.
        const world::PlayedGame& game = *working.game(entry.game_number);
        const world::DifferentialWorking& d = *game.differential;
        any_pcc = any_pcc || d.pcc != 0;
        // A PCC above 0 gets its plus sign here, as the number's own text has none. A reduction of
        // 0 leaves its cell empty, and a counted_place above 0 marks a differential that counts.
        table.add({std::to_string(game.game_number), game.date, database::trimmed_number_text(game.gross),
                   exact_decimal_text(d.rating), exact_decimal_text(d.slope),
                   (d.pcc > 0 ? "+" : "") + std::to_string(d.pcc), tenths(entry.differential),
                   entry.reduction != 0 ? tenths(entry.reduction) : "", entry.counted_place > 0 ? "yes" : ""});
        // Notes on missing slopes are gathered while the rows are filled but printed after the
        // formula, so that the reader meets the 113 / slope rule first.
        if (d.default_slope) {
            notes += " Game " + std::to_string(game.game_number) +
                     " has no slope: its differential is worked out at the default slope " +
                     exact_decimal_text(d.slope) + ".";
        }
    }
    text += table.text();
    // One PCC other than 0 is enough for the first wording. With all of them 0, the reason given
    // depends on whether the set has a course list.
    paragraph(text, "A differential is 113 / slope x (gross - rating - PCC), to a tenth, a half upward." +
                        std::string(any_pcc            ? " The PCC is the playing conditions of the day, from the course list."
                                    : db.courses.held ? " The course list gives no playing conditions (PCC) for the days "
                                                        "of these games, so the PCC is 0."
                                                      : " The set has no course list, so the PCC is 0.") +
                        notes);
    // Each exceptional score among them, and what it takes off.
    for (const world::WindowEntry& entry : step.window) {
        const world::PlayedGame& game = *working.game(entry.game_number);
        if (game.exceptional == 0) continue;
        const world::DifferentialWorking& d = *game.differential;
        const int index = *game.index_before;
        // The index is brought to the differential's denominator before subtracting, so the gap is
        // exact and not taken from rounded figures. With index 150 (15.0) and 7910 / 113 (7.0), it
        // is (16950 - 7910) / 113 = 80 tenths, printed as "8.0".
        paragraph(text, "Game " + std::to_string(game.game_number) + " (" + game.date +
                            ") is an exceptional score: its differential before rounding, " +
                            unrounded_tenths(d.numerator, d.denominator) + ", is " +
                            unrounded_tenths(index * d.denominator - d.numerator, d.denominator) +
                            " below the index in effect when it was played, " + tenths(index) + " (" +
                            (game.exceptional == 20 ? "10.0 or more" : "7.0 to 9.9") + "), so it takes " +
                            tenths(game.exceptional) + " off each of the most recent 20 differentials, itself included.");
    }
    // The column "Less" is explained only if some row has a figure in it.
    const bool reduced = std::any_of(step.window.begin(), step.window.end(),
                                     [](const world::WindowEntry& entry) { return entry.reduction != 0; });
    if (reduced)
        paragraph(text, "Less is what the exceptional scores among them, at or after a game, take off its differential.");
}

// Explains how the counting differentials become the calculated index, before any cap. Without a
// rule that counts any, it says so and leaves out the sum, which would have nothing to add up.
void index_steps(std::string& text, const world::IndexStep& step) {
    if (step.rule.counted == 0) {
        paragraph(text, "There is no index yet: " + differentials(step.scores_held) +
                            (step.scores_held == 1 ? " is" : " are") + " held, and " +
                            count_rule(step.scores_held) + " no index is worked out.");
        return;
    }
    // Only reductions on counting differentials matter here, unlike in the table's note, because
    // the others do not enter the sum.
    const bool reduced = std::any_of(step.window.begin(), step.window.end(), [](const world::WindowEntry& entry) {
        return entry.counted_place > 0 && entry.reduction != 0;
    });
    std::vector<int> counted;
    for (const world::WindowEntry& entry : step.window)
        if (entry.counted_place > 0) counted.push_back(entry.game_number);
    // The rule is named by the number of differentials in the window, not by all those held. Its
    // text begins with a small "with", which the next line makes fit to open a sentence.
    std::string rule = count_rule(static_cast<int>(step.window.size()));
    rule[0] = 'W';
    const std::string less = reduced ? ", less their reductions," : "";
    std::string sentences;
    if (step.rule.counted == 1) {
        sentences = rule + " the lowest counts: " + game_list(counted) + (reduced ? ", after its reduction, " : ", ") +
                    tenths(step.sum);
    } else {
        // The sum is in tenths, so the divisor is 10 times the count. Six differentials adding up
        // to 410 tenths (41.0) give 410 / 60 = 6.8333..., shown before the rounded 6.8.
        sentences = rule + " the lowest " + std::to_string(step.rule.counted) + " count: " + game_list(counted) +
                    ". Their differentials" + less + " add up to " + tenths(step.sum) + "; divided by " +
                    std::to_string(step.rule.counted) + " that is " +
                    unrounded(step.sum, 10 * step.rule.counted) + ", which to a tenth, a half upward, is " +
                    tenths(step.average);
    }
    // The adjustment is stored with its sign, negative when it lowers the index, so it is negated
    // for the words: -20 reads as "2.0 comes off it".
    if (step.rule.adjustment != 0)
        sentences += ", and " + tenths(-step.rule.adjustment) + " comes off it: " + tenths(step.calculated);
    sentences += ".";
    paragraph(text, sentences);
}

// Says which limits acted on the calculated index and why. The low index and its caps are
// discussed only once window_room differentials are held; the limit of 54.0 is looked at in either
// case. If neither has anything to say, no paragraph is added.
void caps(std::string& text, const world::WorldRulesWorking& working, std::size_t position,
          const world::IndexStep& step) {
    if (step.rule.counted == 0) return;
    std::string sentences;
    if (step.scores_held >= world::window_room) {
        const world::PlayedGame& game = working.games[position];
        if (step.low) {
            sentences = "The low index, the lowest of the 365 days before " + game.date + ", is " +
                        tenths(step.low->index) + ", after game " + std::to_string(step.low->game_number) + " (" +
                        step.low->date + ")" +
                        (step.low->in_effect_at_start ? ", which was in effect when those days began" : "") + ".";
            if (!step.soft_cap && !step.hard_cap) {
                sentences += " " + tenths(step.calculated) + " is not more than 3.0 above it, so no cap acts.";
            }
            if (step.soft_cap) {
                // With a low index of 12.0 and a calculated 16.4 the rise is 44 tenths, 14 beyond
                // the 30 allowed; half of that, 0.7, is kept, which gives 12.0 + 3.0 + 0.7 = 15.7.
                sentences += " " + tenths(step.calculated) + " is more than 3.0 above it, so the rise beyond 3.0, " +
                             tenths(step.calculated - step.low->index - world::soft_cap_rise) +
                             ", is halved, to a tenth, a half upward " + together("(the soft cap)") + ": " + tenths(step.soft_capped) +
                             ".";
            }
            // This must follow the soft cap's sentence, as "That is still" refers to its result.
            // From a low index of 12.0, a calculated 20.0 is first softened to 17.5, still more
            // than 5.0 above, and so is held at 17.0.
            if (step.hard_cap) {
                sentences += std::string(step.soft_cap ? " That is still" : " " + tenths(step.calculated) + " is") +
                             " more than 5.0 above it, so it is held at " +
                             tenths(step.low->index + world::hard_cap_rise) + " " + together("(the hard cap)") + ".";
            }
        } else if (!game.day) {
            sentences = "The date of game " + std::to_string(game.game_number) +
                        " is not a calendar date, so there is no low index and no cap.";
        } else {
            sentences = "No index was in effect in the 365 days before " + game.date +
                        ", so there is no low index and no cap.";
        }
    }
    if (step.limited) {
        if (!sentences.empty()) sentences += " ";
        sentences += "It is held at 54.0, the most an index may be.";
    }
    if (!sentences.empty()) paragraph(text, sentences);
}

// The course handicap of the index at the set's default rating and slope, as the
// exports give it beside the group's handicap at the default slope.
void course_steps(std::string& text, const database::ScoreDatabase& db, int index) {
    // Without a course list a null pointer is passed, and the sentences below then give that as
    // the reason for the missing par term. If no handicap comes back, nothing is added.
    const auto c = world::game_course_handicap(index, db.default_rating, db.default_slope, db.default_slope,
                                               db.courses.held ? &db.courses : nullptr);
    if (!c) return;
    std::string sentences = "At the default rating " + exact_decimal_text(c->rating) + " and slope " +
                            exact_decimal_text(c->slope) + " (";
    // The sum is built beside the sentence so that both agree on whether par takes part. An index
    // of 13.2 at slope 113, rating 71 and par 72 gives 13.2 - 1 = 12.2, which rounds to 12.
    std::string sum = tenths(index) + " x " + exact_decimal_text(c->slope) + " / 113";
    if (c->par) {
        sentences += "par " + std::to_string(*c->par) + ": " + c->course_name + (c->tee.empty() ? "" : ", " + c->tee) +
                     ")";
        sum += " + (" + exact_decimal_text(c->rating) + " - " + std::to_string(*c->par) + ")";
    } else {
        sentences += std::string(db.courses.held ? "no course in the course list has them"
                                                 : "the set has no course list") +
                     ", so there is no par term)";
    }
    sentences += " the index gives a course handicap of " + together(sum) + " = " +
                 unrounded(c->numerator, c->denominator) + ", which rounds to " +
                 std::to_string(c->course_handicap) + ". At the allowance of " + together(std::to_string(c->allowance) + " %") +
                 " the playing handicap is " + unrounded(c->playing_numerator, c->playing_denominator) +
                 ", which rounds to " + std::to_string(c->playing_handicap) + ".";
    paragraph(text, sentences);
}

}  // namespace

std::string world_explanation_text(const database::ScoreDatabase& db, int slot,
                                   const world::WorldRulesWorking& working, int after_game) {
    // The last game is the default, so 0 or a number that no game has gives the current index. The
    // test for no games keeps the unsigned size from wrapping below 0.
    std::size_t position = working.games.empty() ? 0 : working.games.size() - 1;
    for (std::size_t i = 0; i < working.games.size(); ++i)
        if (working.games[i].game_number == after_game) position = i;
    std::string text;
    opening(text, db, slot, working, position);
    if (working.games.empty()) return text;
    const world::PlayedGame& game = working.games[position];
    const world::IndexStep& step = game.after;
    text += '\n';
    if (!step.window.empty()) {
        window_table(text, db, working, step);
        text += '\n';
    }
    index_steps(text, step);
    // The caps speak of the calculated index, so they follow the steps that lead to it. Both calls
    // cope with a game that has no index yet: the first says so, the second adds nothing.
    caps(text, working, position, step);
    if (!step.index) return text;
    paragraph(text, world_index_words + tenths(*step.index) + ".");
    text += '\n';
    course_steps(text, db, *step.index);
    return text;
}

}  // namespace teeward::reports
