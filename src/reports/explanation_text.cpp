/*
 * Writes the plain explanation of one handicap by appending paragraphs to a single string, so the
 * order of calls in explanation_text is the order the reader sees. The figures come from the
 * working in the Explanation and the stored games in the database; the functions here choose
 * wording and decimals and do not work the index out again. The window table, index steps, course
 * steps and net steps each turn one part of that working into text, and the small number helpers
 * at the top give like figures the same decimals.
 */
#include "reports/explanation_text.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <vector>

#include "database/number_text.hpp"
#include "text/decimal_text.hpp"
#include "handicap/handicap.hpp"
#include "reports/explanation_words.hpp"
#include "reports/number_forms.hpp"
#include "reports/text_table.hpp"
#include "reports/wrapped_text.hpp"

namespace teeward::reports {
namespace {

using database::number_text;
using database::trimmed_number_text;
using handicap::IndexWorking;
using namespace explanation_words;

// The value to so many decimals, as the report rounds it; never "-0.0".
std::string fixed(double value, int decimals) {
    std::string out = text::fixed_text(value, decimals);
    // A small negative value such as -0.04 comes out as "-0.0" at one decimal. If the text holds
    // only the sign, zeros and the point, the minus is dropped; "-0.1" keeps it.
    if (out.starts_with('-') && out.find_first_not_of("-0.") == std::string::npos) out.erase(0, 1);
    return out;
}

std::string tenths(double value) { return fixed(value, 1); }
std::string hundredths(double value) { return fixed(value, 2); }

// A percentage of a fraction held as a float: 0.8 is "80", 0.85 "85", 0.333 "33.3".
std::string percentage(float fraction) {
    // The float for 0.8 is slightly off once widened to double, so the product is first rounded to
    // one decimal, "80.0", and only then is the ".0" cut.
    std::string text = fixed(100.0 * static_cast<double>(fraction), 1);
    if (text.ends_with(".0")) text.resize(text.size() - 2);
    return text;
}

// A value that is a whole number of tenths or hundredths, with no zeros at its end:
// 12.8, 12, 10.2.
std::string short_hundredths(double value) {
    // The two decimals put a point in the text, which stops the loop before it reaches the whole
    // part: "100.00" becomes "100." and then "100".
    std::string text = hundredths(value);
    while (text.ends_with('0')) text.pop_back();
    if (text.ends_with('.')) text.pop_back();
    return text;
}

// The value the index is rounded from, with as many decimals (2 at least) as a
// reader needs to round it to the index by hand, and how a half went when it was
// one: 10.848 is "10.848" for 10.8, not "10.85".
std::string before_rounding(double value, float index) {
    // Each try reads its own text back, so the test is on the digits the reader sees. For 10.848
    // and an index of 10.8, "10.85" rounds to 10.9 and is refused, while "10.848" rounds to 10.8
    // and is returned.
    for (int decimals = 2; decimals <= 6; ++decimals) {
        const std::string text = fixed(value, decimals);
        if (std::round(*text::decimal_value(text) * 10.0) / 10.0 == *text::decimal_value(tenths(index))) return text;
    }
    // Reached when no form of 2 to 6 decimals leads to the index, as with 10.85 for 10.8:
    // std::round takes the half up to 10.9 at every length.
    return fixed(value, 2) + " (a half goes to the even tenth)";
}

// "games 4 and 6", "games 2, 5 and 9", "game 3".
std::string game_list(const std::vector<int>& numbers) {
    std::string text = numbers.size() == 1 ? "game " : "games ";
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // With three numbers the second gets ", " and the third, being last, gets " and "; the
        // first gets nothing before it.
        if (i > 0) text += i + 1 == numbers.size() ? " and " : ", ";
        text += std::to_string(numbers[i]);
    }
    return text;
}

// Needs at least one game in the window, since the first entry is read at once; explanation_text
// checks this. The last game number is worked out from the first, so the window must hold
// consecutive games, oldest first: 20 games from game 4 end at game 23.
void window_table(std::string& text, const database::ScoreDatabase& db, const handicap::Explanation& e) {
    const IndexWorking& w = e.next.index;
    const int first = w.window[0].game_number;
    paragraph(text, "It looks at games " + std::to_string(first) + " to " +
                        std::to_string(first + w.window_size - 1) + ", the " +
                        (w.window_size < w.prior_games
                             ? std::to_string(w.window_size) + " most recent of the " + games(w.prior_games)
                             : games(w.window_size)) +
                        " before " + wanted_game(e) + ".");
    TextTable table({{"Game", TextTable::Align::right},
                     {"Date", TextTable::Align::left},
                     {"Gross", TextTable::Align::right},
                     {"Rating", TextTable::Align::right},
                     {"Slope", TextTable::Align::right},
                     {"Gross-rating", TextTable::Align::right},
                     {"Differential", TextTable::Align::right},
                     {"Used", TextTable::Align::left}});
    std::string notes;
    for (int i = 0; i < w.window_size; ++i) {
        const auto& game = w.window[static_cast<std::size_t>(i)];
        const auto& record = db.game(e.slot, game.game_number);
        // Gross, rating and slope come from the stored record, the other figures from the window's
        // working. A counted_place of 0 means the game does not count and leaves the last column
        // empty.
        table.add({std::to_string(game.game_number), record.date, trimmed_number_text(record.gross),
                   five_character_form(record.rating), five_character_form(record.slope), tenths(game.key),
                   hundredths(game.differential), game.counted_place > 0 ? "yes" : ""});
        // The row shows the stored slope, but the differential comes from the slope in the
        // working. Where the two differ, the row alone would not give the reader the same
        // differential.
        if (game.slope != record.slope) {
            notes += "Game " + std::to_string(game.game_number) +
                     " has no slope: its differential is worked out at the default slope" + number_text(game.slope) +
                     ".";
        }
    }
    text += table.text();
    paragraph(text, "A differential is 113 x (gross - rating) / slope." + (notes.empty() ? "" : " " + notes));
}

void index_steps(std::string& text, const handicap::Explanation& e) {
    const IndexWorking& w = e.next.index;
    const std::string rule = counted_rule(w.prior_games, w.counted);
    if (w.counted == 0) {
        paragraph(text, "There is no index yet: " + games(w.prior_games) + " before " + wanted_game(e) + ", and " +
                            rule + " no index is worked out.");
        return;
    }
    // Places run from 1 to w.counted. The games are gathered by place and then sorted by number,
    // so places 1 and 2 held by games 6 and 4 read "games 4 and 6".
    std::vector<int> counted;
    for (int place = 1; place <= w.counted; ++place) {
        for (int i = 0; i < w.window_size; ++i) {
            const auto& game = w.window[static_cast<std::size_t>(i)];
            if (game.counted_place == place) counted.push_back(game.game_number);
        }
    }
    std::sort(counted.begin(), counted.end());
    std::string rule_text = rule;
    // Every text from counted_rule begins with "with", so changing the first letter is enough to
    // start a sentence.
    rule_text[0] = 'W';
    // With one counting game the division would change nothing, so it is left out: a sum of 11.30
    // gives 10.848 and the index 10.8.
    if (w.counted == 1) {
        paragraph(text, rule_text + " the game lowest in gross - rating counts: " + game_list(counted) +
                            ". Its differential is " + hundredths(w.sum) + "; times 0.96 that is " +
                            before_rounding(w.average, w.index) + ", which to a tenth is the handicap index, " +
                            tenths(w.index) + ".");
        return;
    }
    // For two games with a sum of 22.60 the steps read 21.70, then 10.848, then 10.8. The product
    // is shown to a hundredth, so dividing the printed figure may differ slightly from the printed
    // average.
    paragraph(text, rule_text + " the " + std::to_string(w.counted) + " games lowest in gross - rating count: " +
                        game_list(counted) + ". Their differentials add up to " + hundredths(w.sum) +
                        "; times 0.96 that is " + hundredths(w.product) + ", and divided by " +
                        std::to_string(w.counted) + " it is " + before_rounding(w.average, w.index) +
                        ", which to a tenth is the handicap index, " + tenths(w.index) + ".");
}

// "16 (120 x 15.2 / 113 = 16.14, rounded)", and the limit when it was held to one.
std::string course_figure(const handicap::CourseHandicapWorking& c, float index) {
    std::string text = trimmed_number_text(c.course_handicap) + " (" +
                       together(trimmed_number_text(c.slope) + " x " + tenths(index) + " / 113 = " + hundredths(c.raw)) +
                       ", rounded";
    // The two differ only when the limit changed the rounded figure, say from 43 to 40. The bounds
    // are fixed words here, so a change of the limit must be made in this text too.
    if (c.rounded != c.course_handicap) text += " and held within -3 to 40";
    return text + ")";
}

void course_steps(std::string& text, const handicap::Explanation& e) {
    if (e.next.index.counted == 0) {
        paragraph(text, "Without an index the course handicap is 0 at any slope.");
        return;
    }
    const float index = e.next.index.index;
    std::string sentences = "At the default slope" + number_text(e.course.slope) + " the index " + tenths(index) +
                            " gives a course handicap of " + course_figure(e.course, index) + ".";
    // After the last stored game there is no following game whose slope could be used, so only the
    // default course is given.
    if (e.after_game != e.stored_games) {
        // The game after it is rated at its own course, as its line in the report shows.
        sentences += " Game " + std::to_string(e.after_game + 1) + ", at its own slope" +
                     number_text(e.next.course.slope) + ", gets " + course_figure(e.next.course, index) + ".";
    }
    paragraph(text, sentences);
}

// Needs after_game to be 1 or more, because it reads that game and counts the games before it. It
// uses e.game, the index before the game, and not e.next: the explained index already includes
// this score.
void net_steps(std::string& text, const database::ScoreDatabase& db, const handicap::Explanation& e) {
    const auto& game = db.game(e.slot, e.after_game);
    const std::string gross = trimmed_number_text(game.gross);
    std::string sentences = "Game " + std::to_string(e.after_game) + " (" + game.date + "): gross " + gross + ".";
    if (handicap::counted_differentials(e.after_game - 1) == 0) {
        sentences += " It had no index before it, so its handicap is 0";
    } else {
        sentences += " Its handicap, " + trimmed_number_text(e.game.course_handicap) +
                     ", comes from the index before it, " + tenths(e.game.index);
    }
    // A handicap below 0 adds strokes.
    const bool added = e.net.allowance < 0;
    // The sign goes into the words, so the amount is written without it: an allowance of -1.7
    // reads "1.7 strokes added" and is joined to the gross with a plus.
    const std::string allowance = short_hundredths(added ? -e.net.allowance : e.net.allowance);
    sentences += ". With the handicap percentage of " + percentage(db.handicap_fraction) + ", " + allowance +
                 (allowance == "1" ? " stroke " : " strokes ") + (added ? "added" : "off") + ": " +
                 together(gross + (added ? " + " : " - ") + allowance + " = " + short_hundredths(e.net.unrounded));
    const std::string net = trimmed_number_text(e.net.net);
    // Comparing the written forms tells whether rounding is worth a mention: "76" against "76"
    // ends the sentence, while "76.4" adds the rounding to 76.
    sentences += short_hundredths(e.net.unrounded) == net ? ", the net score."
                                                          : ", which rounds to the net score " + net + ".";
    paragraph(text, sentences);
}

}  // namespace

std::string explanation_text(const database::ScoreDatabase& db, const handicap::Explanation& e) {
    const std::string first_lines = opening(db, e);
    // The opening is two lines, each ended by a newline. The player's line is copied as it is; the
    // second goes through paragraph without its final newline.
    const std::size_t player_line = first_lines.find('\n') + 1;
    std::string text = first_lines.substr(0, player_line);
    paragraph(text, first_lines.substr(player_line, first_lines.size() - player_line - 1));
    text += '\n';
    // Before the first game the window is empty and has no first entry to read.
    if (e.next.index.window_size > 0) {
        window_table(text, db, e);
        text += '\n';
    }
    index_steps(text, e);
    text += '\n';
    course_steps(text, e);
    // With after_game 0 no game has been played, so there is no net score to explain.
    if (e.after_game >= 1) {
        text += '\n';
        net_steps(text, db, e);
    }
    return text;
}

}  // namespace teeward::reports
