/*
 * Checks how scores become web pages: the escaping of text, the index chart drawn as SVG, the
 * standings page and a player's own page. The chart and page tests start from club(), which fills
 * a small score database in memory; from it they make an index history or the player records, pass
 * these to the page functions, and search the returned string for pieces of markup. Where the
 * printed report holds the same figures or lines, the page is compared with the report's text, so
 * the two forms have to agree.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "database/exact_decimal.hpp"
#include "database/score_database.hpp"
#include "handicap/index_history.hpp"
#include "reports/export_records.hpp"
#include "reports/html_text.hpp"
#include "reports/index_chart.hpp"
#include "reports/number_forms.hpp"
#include "reports/printed_run.hpp"
#include "reports/standings_page.hpp"

namespace {

using teeward::database::GameRecord;
using teeward::database::ScoreDatabase;
namespace reports = teeward::reports;

// Counts matches that do not overlap: each search starts behind the whole of the last match. The
// part must not be empty, since an empty one is found again where it stands and the loop would
// never end.
std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

// Slot 1 with `games` games (all of one score when `same`), slot 2 free, slot 3 named
// as markup without games.
ScoreDatabase club(int games, bool same = false) {
    ScoreDatabase db;
    db.create_tables(4, 30);
    db.default_slope = 113;
    db.handicap_fraction = 0.8f;
    // The heading mixes a Latin-1 letter (byte E9) with angle brackets, an ampersand and quotes,
    // so one line shows both the change to UTF-8 and the escaping.
    db.page_heading = "Caf\xe9 <Links> & \"Co\"";
    db.today_date = "12/21/96";
    db.name(1) = "Ren\xe9";
    // Unless all are 84, the scores run 81 to 86, then 80 at game 7 and 81 again at game 8, so the
    // index has differing scores to work from.
    for (int k = 1; k <= games; ++k) {
        db.game(1, k) = {static_cast<std::int16_t>(same ? 84 : 80 + k % 7), "12/01/96", 70.5f, 120};
    }
    db.name(3) = "<b>&\"x";
    // The highest slot in use, not a count of the players: slot 2 below it has no name, and the
    // standings page gives it no row.
    db.highest_player = 3;
    // A stored record, 81 by player 3, that the games do not bear out: player 3 has none, and slot
    // 1 scores 80 at game 7. A page that shows 81 therefore took it from here and did not work it
    // out again.
    db.season_gross = {81, 3};
    return db;
}

TEST(HtmlText, EscapesMarkupAndControlsAndWritesUtf8) {
    struct Case {
        std::string latin1, html;
    };
    // Some literals are split because a hex escape takes in every hex digit that follows: written
    // in one piece, \x7f and the letter c would be read as a single escape.
    const std::vector<Case> cases = {
        {"Plain name", "Plain name"},
        {"<b>&\"x", "&lt;b&gt;&amp;&quot;x"},
        {"O'Neil", "O&#39;Neil"},
        {"Ren\xe9 M\xfcller", "Ren\xc3\xa9 M\xc3\xbcller"},
        {"\xc2\xa0", "\xc3\x82\xc2\xa0"},            // Latin-1 letters that look like UTF-8 stay letters
        {"a\tb\x7f" "c\x85" "d", "a\xef\xbf\xbd" "b\xef\xbf\xbd" "c\xef\xbf\xbd" "d"},  // controls: U+FFFD
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(reports::html_text(c.latin1), c.html) << c.latin1;
}

TEST(IndexChart, DrawsTheIndexAfterEachGameThatHasOne) {
    struct Case {
        int games;
        bool same;           // every game of one score: an index that never moves
        std::size_t points;  // of the line; 0: none
        bool dot;            // a single index, drawn as a dot
        std::size_t labels;  // of the labelled chart: one index or two, one game or two
        const char* title;
    };
    // The index starts at game 5, so a chart has games - 4 values: 12 games give a line of 8
    // points, 8 games one of 4, and 5 games a single value, which is a dot and not a line. The
    // titles with an index stop before its value, which this table leaves open.
    const std::vector<Case> cases = {
        {0, false, 0, false, 0, "<title>0 games, no index yet</title>"},
        {4, false, 0, false, 0, "<title>4 games, no index yet</title>"},
        {5, false, 0, true, 2, "<title>5 games, index "},
        {8, true, 4, false, 3, "<title>8 games, index "},
        {12, false, 8, false, 4, "<title>12 games, index "},
    };
    // Collects what stands between the tags of each text element, in the order of the SVG. The
    // comparison below thus checks the order of the labels as well as their wording.
    const auto texts = [](const std::string& svg) {
        std::vector<std::string> found;
        for (auto at = svg.find("<text"); at != std::string::npos; at = svg.find("<text", at + 1)) {
            const auto start = svg.find('>', at) + 1;
            found.push_back(svg.substr(start, svg.find("</text>", start) - start));
        }
        return found;
    };
    for (const auto& c : cases) {
        const auto db = club(c.games, c.same);
        const auto history = teeward::handicap::index_history(db, 1);
        EXPECT_EQ(reports::has_charted_index(history), c.points > 0 || c.dot) << c.games;
        // The highest and lowest index, the first and last game with one, each written once.
        std::vector<std::string> labels;
        // These point into history.games, so the history has to outlive them and stay unchanged
        // while they are in use.
        std::vector<const teeward::handicap::HistoryPoint*> indexed;
        for (const auto& point : history.games) {
            if (point.has_index) indexed.push_back(&point);
        }
        // minmax needs at least one element; with 0 or 4 games there is none, and the expected
        // labels stay empty.
        if (!indexed.empty()) {
            const auto [low, high] = std::ranges::minmax(indexed, {}, [](const auto* p) { return p->index; });
            labels.push_back(reports::unaligned_signed_form(high->index));
            // A flat line has one index as both highest and lowest, and it is labelled once. With
            // 8 equal scores that leaves 3 labels: the index, game 5 and game 8.
            if (low->index < high->index) labels.push_back(reports::unaligned_signed_form(low->index));
            labels.push_back("game " + std::to_string(indexed.front()->game_number));
            if (indexed.size() > 1) labels.push_back("game " + std::to_string(indexed.back()->game_number));
        }
        EXPECT_EQ(labels.size(), c.labels) << c.games;
        for (const auto size : {reports::small_chart, reports::large_chart}) {
            const std::string svg = reports::index_chart(history, size);
            EXPECT_TRUE(svg.starts_with("<svg class=\"trend\" role=\"img\" width=\"" + std::to_string(size.width)))
                << svg;
            EXPECT_TRUE(svg.ends_with("</svg>")) << svg;
            EXPECT_NE(svg.find(c.title), std::string::npos) << svg;
            EXPECT_EQ(count(svg, "<circle"), c.dot ? 1u : 0u) << svg;
            EXPECT_EQ(texts(svg), size.labelled ? labels : std::vector<std::string>{}) << svg;
            const auto points = svg.find("points=\"");
            if (c.points == 0) {
                EXPECT_EQ(points, std::string::npos) << svg;
                continue;
            }
            ASSERT_NE(points, std::string::npos) << svg;
            // The 8 is the length of the searched text, points and its equals sign and quote; the
            // list runs from there to the closing quote. Each point is an x,y pair, so the commas
            // count the points.
            const std::string list = svg.substr(points + 8, svg.find('"', points + 8) - points - 8);
            EXPECT_EQ(count(list, ","), c.points) << list;
        }
    }
}

TEST(StandingsPage, ARowPerPlayerEveryTextEscapedNothingFetched) {
    const auto db = club(12);
    const auto records = reports::player_records(db, 1996);
    const std::string page = reports::standings_page(db, records);
    EXPECT_TRUE(page.starts_with("<!DOCTYPE html>\n<html lang=\"en\">")) << page;
    EXPECT_EQ(count(page, "<tr>"), 3u);  // the heading and two players
    EXPECT_NE(page.find("<h1>Caf\xc3\xa9 &lt;Links&gt; &amp; &quot;Co&quot;</h1>"), std::string::npos);
    // The link is named after the slot, not the row: this player stands in slot 3 but is the
    // second one listed.
    EXPECT_NE(page.find("<a href=\"player-3.html\">&lt;b&gt;&amp;&quot;x</a>"), std::string::npos);
    EXPECT_NE(page.find("<li>Lowest gross score this season: 81, earned by &lt;b&gt;&amp;&quot;x</li>"), std::string::npos);
    EXPECT_NE(page.find("<li>Lowest net score today: none</li>"), std::string::npos);
    // The name in slot 3 holds this very tag, so finding it anywhere would mean that a text went
    // out unescaped. The next two lines keep the page free of outside sources.
    EXPECT_EQ(page.find("<b>"), std::string::npos);
    EXPECT_EQ(page.find("src="), std::string::npos);
    EXPECT_EQ(page.find("http"), std::string::npos);
    EXPECT_EQ(count(page, "<script>"), 1u);
    // The current index and handicap as the report's header gives them, the low net.
    ASSERT_NE(records[0].block.header.find("Current Index=9.5 Handicap (at slope 113)=10"), std::string::npos);
    // The line above pins the report's own figures first, so a change in the index calculation
    // shows up there and not as an error of the page.
    EXPECT_NE(page.find("<td class=\"number\" data-sort=\"9.5\">9.5</td><td class=\"number\" data-sort=\"10\">10</td>"),
              std::string::npos)
        << page;
    EXPECT_NE(page.find(">" + std::to_string(records[0].low_net) + "</td>"), std::string::npos);
}

// A set with a course list has a column of the world-rules index (estimate), before
// the trend; one without has none.
TEST(StandingsPage, OfASetWithACourseListHasTheWorldRulesIndex) {
    auto db = club(12);
    const std::string heading = "<button type=\"button\">World-rules index (estimate)</button>";
    EXPECT_EQ(reports::standings_page(db, reports::player_records(db, 1996)).find(heading), std::string::npos);
    // The list is marked as held but has no courses in it: the column depends on the mark alone.
    // The records are then made afresh, because the world-rules index is read from them below.
    db.courses.held = true;
    const auto records = reports::player_records(db, 1996);
    const std::string page = reports::standings_page(db, records);
    // A heading that is missing gives npos, the largest value, so this fails then too.
    EXPECT_LT(page.find(heading), page.find(">Trend</th>"));
    const std::string index = teeward::database::tenths_text(*records[0].world->index);
    EXPECT_NE(page.find("<td class=\"number\" data-sort=\"" + index + "\">" + index + "</td><td><svg"), std::string::npos)
        << page;
    // A missing value has an empty sort key, not 0, which would read as a real score.
    EXPECT_NE(page.find("<td class=\"number\" data-sort=\"\"></td><td class=\"number\" data-sort=\"\"></td>"
                        "<td class=\"number\" data-sort=\"\"></td><td>"),
              std::string::npos);  // the player without games: no low scores, no index
}

TEST(PlayerPage, HoldsThePlayersLinesOfTheLongFormAsPrinted) {
    const auto db = club(12);
    const auto records = reports::player_records(db, 1996);
    EXPECT_EQ(reports::player_page_name(records[0]), "player-1.html");
    const std::string page = reports::player_page(db, records[0]);
    // The 5 is the length of the opening tag, so only the text between the tags is left.
    const std::string pre = page.substr(page.find("<pre>") + 5, page.find("</pre>") - page.find("<pre>") - 5);
    const std::int16_t slot[] = {1};
    std::string printed = reports::printed_run(db, slot, false);
    printed = printed.substr(printed.find("Player #"));  // after the heading block
    printed = printed.substr(0, printed.find("\r\n\r\n\f"));
    std::string lines;
    // The last line has no line end, so find gives npos and min cuts it to the size; start then
    // lies past the end and the loop stops. Each CR LF of the printed form becomes a single
    // newline, and the heading's newline falls inside its span.
    for (std::size_t start = 0; start <= printed.size();) {
        const auto end = std::min(printed.find("\r\n", start), printed.size());
        // The player's heading, the first line, in a box of its own that wraps.
        const bool heading = start == 0;
        if (heading) lines += "<span class=\"heading\">";
        lines += reports::html_text(printed.substr(start, end - start)) + "\n";
        if (heading) lines += "</span>";
        start = end + 2;
    }
    EXPECT_EQ(pre, lines);
    EXPECT_EQ(count(page, "<text"), 4u);  // the large chart, labelled
    EXPECT_EQ(page.find("<p class=\"no-index\">"), std::string::npos);
    EXPECT_NE(page.find("<a href=\"index.html\">"), std::string::npos);
}

TEST(PlayerPage, SaysInWordsThatThereIsNoIndexYet) {
    // No games at all, and one fewer than an index needs. index_chart returns an SVG even for
    // these, so the page itself has to leave the chart out and put the sentence in its place.
    for (const int games : {0, 4}) {
        const auto db = club(games);
        const auto records = reports::player_records(db, 1996);
        const std::string page = reports::player_page(db, records[0]);
        EXPECT_NE(page.find("<p class=\"no-index\">No index yet: it takes 5 games.</p>"), std::string::npos) << page;
        EXPECT_EQ(page.find("<svg"), std::string::npos) << page;
    }
}

}  // namespace
