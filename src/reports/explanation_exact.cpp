/*
 * Writes out the arithmetic behind a handicap as text, one step to a line, with the intermediate
 * values taken from the handicap::Explanation. The parts follow the order of the working: the
 * window of games, the index, the course handicap and, where there is a game to rate, its net
 * score. Each part appends to the same string, and the database adds what the stored games hold,
 * such as dates and gross scores.
 */
#include "reports/explanation_text.hpp"

#include <cstddef>

#include "database/number_text.hpp"
#include "reports/exact_number.hpp"
#include "reports/explanation_words.hpp"
#include "reports/number_forms.hpp"
#include "reports/text_table.hpp"

namespace teeward::reports {
namespace {

using database::number_text;
using database::trimmed_number_text;
using handicap::IndexWorking;
using namespace explanation_words;

// The window must hold at least one game, since its first entry is read at once; the caller checks
// this. The heading takes the games as consecutive: a first game of 6 and a size of 20 give "games
// 6 to 25".
void window_table(std::string& text, const database::ScoreDatabase& db, const handicap::Explanation& e) {
    const IndexWorking& w = e.next.index;
    const int first = w.window[0].game_number;
    text += "The window: games " + std::to_string(first) + " to " + std::to_string(first + w.window_size - 1) +
            ", the " + (w.window_size < w.prior_games ? std::to_string(w.window_size) + " most recent of the " +
                                                            games(w.prior_games)
                                                      : games(w.window_size)) +
            " before " + wanted_game(e) + ".\n";
    TextTable table({{"Game", TextTable::Align::right},
                     {"Date", TextTable::Align::left},
                     {"Gross", TextTable::Align::right},
                     {"Rating", TextTable::Align::right},
                     {"Slope", TextTable::Align::right},
                     {"Gross - rating", TextTable::Align::right},
                     {"Differential", TextTable::Align::right},
                     {"Counted", TextTable::Align::left}});
    // Gathered apart, because the notes belong under the table, which is written only after the
    // loop.
    std::string notes;
    for (int i = 0; i < w.window_size; ++i) {
        const auto& game = w.window[static_cast<std::size_t>(i)];
        const auto& record = db.game(e.slot, game.game_number);
        // The ranking goes by the key, not the differential: a game 15 over its rating at slope
        // 113 (differential 15) comes before one 16 over at slope 125 (differential 14.464).
        table.add({std::to_string(game.game_number), record.date, trimmed_number_text(record.gross),
                   five_character_form(record.rating), five_character_form(record.slope), exact_number(game.key),
                   exact_number(game.differential),
                   game.counted_place > 0 ? std::to_string(game.counted_place) : "no"});
        // The record has the slope as stored, the window entry the slope the working used; they
        // differ where the default stood in.
        if (game.slope != record.slope) {
            notes += "Game " + std::to_string(game.game_number) + " has no slope: its differential is worked out at " +
                     "the default slope" + number_text(game.slope) + ".\n";
        }
    }
    text += table.text();
    text += "Differential = 113 x (gross - rating) / slope. The games are ranked by gross - rating,\n"
            "lowest first, equal ones as the ranking's exchanges leave them. Counted: the place in the sum.\n";
    text += notes;
}

// A label and its value, the values lined up.
void step(std::string& text, const std::string& label, const std::string& value) {
    constexpr std::size_t value_column = 32;
    // The colon is counted in. "Course handicap" uses 16 and gets 16 spaces; a label that reaches
    // the column gets one space and pushes its value right. The comparison comes first because the
    // unsigned subtraction would wrap.
    const std::size_t used = label.size() + 1;
    text += label + ':' + std::string(used < value_column ? value_column - used : 1, ' ') + value + '\n';
}

void index_steps(std::string& text, const handicap::Explanation& e) {
    const IndexWorking& w = e.next.index;
    text += games(w.prior_games) + " before " + wanted_game(e) + ": " + counted_rule(w.prior_games, w.counted);
    if (w.counted == 0) {
        text += " there is no index.\n";
        step(text, "Handicap index", trimmed_number_text(w.index));
        return;
    }
    text += w.counted == 1 ? " the lowest counts.\n" : " the " + std::to_string(w.counted) + " lowest count.\n";
    float before = 0.0f;
    // The additions are shown by counted place, not by game number, since the rounding of 32-bit
    // sums depends on their order. The window is therefore searched once for each place, and
    // running_sum holds the sum after place 1 at index 0.
    for (int place = 1; place <= w.counted; ++place) {
        for (int i = 0; i < w.window_size; ++i) {
            const auto& game = w.window[static_cast<std::size_t>(i)];
            if (game.counted_place != place) continue;
            const float after = w.running_sum[static_cast<std::size_t>(place - 1)];
            step(text, "Add game " + std::to_string(game.game_number),
                 exact_number(before) + " + " + exact_number(game.differential) + " = " + exact_number(after));
            before = after;
        }
    }
    step(text, "Sum, a 32-bit float", exact_number(w.sum));
    // The cast selects the double form of exact_number, which shows what the float really holds,
    // 0.9599999785423279; the float form would print just 0.96.
    step(text, "Times 0.96", exact_number(w.product) + "  (0.96 as a 32-bit float is " +
                                 exact_number(static_cast<double>(w.multiplier)) + ")");
    step(text, "Divided by " + std::to_string(w.counted), exact_number(w.average));
    // These three steps round to one decimal: 12.46 becomes 124.6, then 125, then 12.5.
    step(text, "Times 10", exact_number(w.scaled));
    step(text, "Rounded, halves to even", exact_number(w.tenths));
    step(text, "Divided by 10, a 32-bit float", exact_number(w.index));
    step(text, "Handicap index", trimmed_number_text(w.index));
}

void course_steps(std::string& text, const handicap::Explanation& e) {
    if (e.next.index.counted == 0) {
        step(text, "Course handicap", "0 at any slope, without an index");
        return;
    }
    const auto& c = e.course;
    // Slope 125 and index 12.4 give about 13.717, rounded to 14. The rounded value and the limited
    // one have separate lines because they part outside the limits: 43 would end as 40.
    step(text, "Course handicap at slope" + number_text(c.slope),
         exact_number(c.slope) + " x " + exact_number(e.next.index.index) + " / 113 = " + exact_number(c.raw) +
             ", a 32-bit float");
    step(text, "Rounded, halves to even", exact_number(c.rounded));
    step(text, "Course handicap, within -3..40", trimmed_number_text(c.course_handicap));
    // After the last stored game there is no following game whose own slope could be shown.
    if (e.after_game == e.stored_games) return;
    // The game after it is rated at its own course, as its line in the report shows.
    const auto& own = e.next.course;
    step(text, "Game " + std::to_string(e.after_game + 1) + " at its slope" + number_text(own.slope),
         exact_number(own.slope) + " x " + exact_number(e.next.index.index) + " / 113 = " + exact_number(own.raw) +
             ", handicap " + trimmed_number_text(own.course_handicap));
}

void net_steps(std::string& text, const database::ScoreDatabase& db, const handicap::Explanation& e) {
    const auto& game = db.game(e.slot, e.after_game);
    // Widened once, so that the factor printed in the product below is the double: a fraction of
    // 0.8 appears there as 0.800000011920929.
    const auto fraction = static_cast<double>(db.handicap_fraction);
    step(text, "Handicap fraction", exact_number(db.handicap_fraction) + ", a 32-bit float: " +
                                        exact_number(fraction) + "  (the handicap percentage " +
                                        trimmed_number_text(100.0 * fraction) + ")");
    // e.game is the working for this game itself, from the games before it; e.next, used in the
    // parts above, already includes this game.
    text += "Game " + std::to_string(e.after_game) + " (" + game.date + "): gross" + number_text(game.gross) +
            "; its handicap " + trimmed_number_text(e.game.course_handicap) + " comes from the index before it, " +
            unaligned_signed_form(e.game.index) + ".\n";
    step(text, "Handicap x fraction", trimmed_number_text(e.game.course_handicap) + " x " + exact_number(fraction) +
                                          " = " + exact_number(e.net.allowance));
    step(text, "Gross less that", exact_number(e.net.unrounded));
    // Halves go up here, unlike in the steps above: 78.5 becomes 79, where halves to even would
    // give 78.
    step(text, "Net score, + 0.5 rounded down", trimmed_number_text(e.net.net));
}

}  // namespace

std::string exact_explanation_text(const database::ScoreDatabase& db, const handicap::Explanation& e) {
    std::string text = opening(db, e);
    text += '\n';
    if (e.next.index.window_size > 0) {
        window_table(text, db, e);
        text += '\n';
    }
    index_steps(text, e);
    text += '\n';
    course_steps(text, e);
    // With after_game at 0 no game has been played yet at that point, so there is no gross score
    // to work from.
    if (e.after_game >= 1) {
        text += '\n';
        net_steps(text, db, e);
    }
    return text;
}

}  // namespace teeward::reports
