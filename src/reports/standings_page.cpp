#include "reports/standings_page.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "database/exact_decimal.hpp"
#include "database/number_text.hpp"
#include "dialogs/chart_layout.hpp"
#include "handicap/index_history.hpp"
#include "platform/printed_pages.hpp"
#include "reports/exact_number.hpp"
#include "reports/html_text.hpp"
#include "reports/index_chart.hpp"
#include "reports/printed_run.hpp"

namespace teeward::reports {
namespace {

// A name wraps and a figure does not. On a narrow screen each player takes two lines,
// the name and trend above, the figures below in the columns of their headings: the
// table becomes a grid whose columns are the figures' (their number counted from the
// headings, so that a column added to the table finds its place) and each row a
// subgrid of it. A browser without those keeps the table, which then scrolls in its
// box instead of widening the page. Paper gets the table as it is, black text, no
// buttons and no links' colours.
constexpr std::string_view style = R"(<style>
body { font-family: system-ui, sans-serif; margin: 1rem; color: #1b1b1b; background: #fff; }
h1 { font-size: 1.5rem; margin: 0 0 .25rem; }
.date { color: #555; margin: 0 0 1rem; }
.scroll { overflow-x: auto; }
table { border-collapse: collapse; min-width: 100%; }
th, td { padding: .35rem .6rem; border-bottom: 1px solid #ddd; }
td { overflow-wrap: break-word; }
td.number { white-space: nowrap; }
th { text-align: left; vertical-align: bottom; background: #f3f3f3; }
td.number, th.number { text-align: right; }
th button { font: inherit; font-weight: bold; text-align: inherit; background: none; border: 0; padding: 0; cursor: pointer; color: inherit; }
th[aria-sort=ascending] button::after { content: " \25B2"; }
th[aria-sort=descending] button::after { content: " \25BC"; }
.trend { color: #1f5fa8; vertical-align: middle; }
.chart svg { max-width: 100%; height: auto; font-size: 18px; }
.no-index { color: #555; border: 1px dashed #bbb; padding: 1rem; text-align: center; max-width: 38rem; }
.records { margin-top: 1.5rem; }
.records li { margin: .2rem 0; }
pre { font-size: .85rem; overflow-x: auto; border: 1px solid #ddd; background: #fafafa; padding: .5rem; }
pre .heading { display: block; white-space: pre-wrap; overflow-wrap: anywhere; }
@media screen and (max-width: 52rem) {
  body { margin: .5rem; }
  th, td { padding: .3rem .4rem; }
  .chart svg { font-size: 24px; }
}
@supports (grid-template-columns: subgrid) and selector(:has(th)) { @media screen and (max-width: 52rem) {
  #standings { display: grid; grid-template-columns: repeat(var(--figures), auto); min-width: 0; }
  #standings:has(thead th:nth-child(4):last-child) { --figures: 2; }
  #standings:has(thead th:nth-child(5):last-child) { --figures: 3; }
  #standings:has(thead th:nth-child(6):last-child) { --figures: 4; }
  #standings:has(thead th:nth-child(7):last-child) { --figures: 5; }
  #standings:has(thead th:nth-child(8):last-child) { --figures: 6; }
  #standings:has(thead th:nth-child(9):last-child) { --figures: 7; }
  #standings:has(thead th:nth-child(10):last-child) { --figures: 8; }
  #standings:has(thead th:nth-child(11):last-child) { --figures: 9; }
  #standings:has(thead th:nth-child(12):last-child) { --figures: 10; }
  #standings thead, #standings tbody { display: contents; }
  #standings tr { display: grid; grid-column: 1 / -1; grid-template-columns: subgrid; border-bottom: 1px solid #ddd; }
  #standings thead tr { background: #f3f3f3; }
  #standings th, #standings td { border: 0; }
  #standings th { align-self: end; background: none; }
  #standings tr > * { grid-row: 2; }
  #standings tr > :first-child { grid-row: 1; grid-column: 1 / -3; min-width: 0; overflow-wrap: anywhere; }
  #standings tr > :not(.number, :first-child) { grid-row: 1; grid-column: -3 / -1; min-width: 0; text-align: right; }
  #standings td:not(.number, :first-child) svg { max-width: 100%; height: auto; }
  #standings th, #standings td { padding: .3rem; }
  #standings th.number { font-size: .75rem; }
} }
@media print {
  body { margin: 0; color: #000; }
  a { color: #000; text-decoration: none; }
  .scroll, pre { overflow: visible; }
  pre { border: 0; background: none; padding: 0; }
  th button::after { content: none !important; }
  tr { break-inside: avoid; }
  .trend { color: #000; }
}
</style>)";

// Sorts the table body by the column whose heading button is clicked, numbers as
// numbers (an empty cell last), names as text; a second click turns the order.
constexpr std::string_view sorting = R"(<script>
document.querySelectorAll('#standings th button').forEach(function (button) {
  button.addEventListener('click', function () {
    var heading = button.parentElement, column = heading.cellIndex;
    var ascending = heading.getAttribute('aria-sort') !== 'ascending';
    var numeric = heading.classList.contains('number');
    var body = document.querySelector('#standings tbody');
    var value = function (row) {
      var text = row.cells[column].getAttribute('data-sort');
      return numeric ? (text === '' ? Infinity : parseFloat(text)) : text;
    };
    var rows = Array.prototype.slice.call(body.rows).sort(function (a, b) {
      var x = value(a), y = value(b);
      var order = numeric ? (x === y ? 0 : (x < y ? -1 : 1)) : x.localeCompare(y);
      if (numeric && (x === Infinity || y === Infinity)) return x === y ? 0 : (x === Infinity ? 1 : -1);
      return ascending ? order : -order;
    });
    document.querySelectorAll('#standings th').forEach(function (h) { h.removeAttribute('aria-sort'); });
    heading.setAttribute('aria-sort', ascending ? 'ascending' : 'descending');
    rows.forEach(function (row) { body.appendChild(row); });
  });
});
</script>)";

// The page's head and the heading and date above its content; the title is HTML.
void put_page_start(std::string& page, const database::ScoreDatabase& db, std::string_view title) {
    page += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
            "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>";
    // Added as it stands, unlike the heading and date below, so callers pass text already turned
    // into HTML; converting it again here would show the escapes themselves.
    page += title;
    page += "</title>\n";
    page += style;
    page += "\n</head>\n<body>\n<h1>";
    append_html_text(page, db.page_heading);
    page += "</h1>\n<p class=\"date\">As of ";
    append_html_text(page, db.today_date);
    page += "</p>\n";
}

std::string number(std::int16_t value) { return database::trimmed_number_text(value); }

// Writes one table cell whose data-sort attribute is what the script compares, whatever the cell
// shows. Both texts go in unchanged and must already be HTML. The numeric flag has to match the
// number class of the column's heading, because the script takes the kind of comparison from the
// heading, not from the cell.
void put_cell(std::string& page, std::string_view shown, std::string_view sort_key, bool numeric) {
    page += numeric ? "<td class=\"number\" data-sort=\"" : "<td data-sort=\"";
    page += sort_key;
    page += "\">";
    page += shown;
    page += "</td>";
}

void put_record(std::string& page, const database::ScoreDatabase& db, const char* label,
                const database::LowRecord& low) {
    page += "<li>";
    page += label;
    page += ": ";
    // The no_score value means that nobody holds the record, so the holder is not looked at.
    if (low.value == database::no_score) {
        page += "none</li>\n";
        return;
    }
    // Slots count from 1, so a holder of 0 or one beyond the capacity has no name to look up; the
    // score is then shown with an empty name.
    const bool in_table = low.holder >= 1 && low.holder <= db.player_capacity;
    page += number(low.value);
    page += ", earned by ";
    append_html_text(page, in_table ? db.name(low.holder) : "");
    page += "</li>\n";
}

}  // namespace

// Made from the slot alone, so two players of the same name get different pages. The table's links
// call this too, so a page has to be stored under this name to be found.
std::string player_page_name(const PlayerRecord& player) { return "player-" + std::to_string(player.slot) + ".html"; }

std::string standings_page(const database::ScoreDatabase& db, std::span<const PlayerRecord> players) {
    std::string page;
    page.reserve(8192 + players.size() * 1024);
    put_page_start(page, db, html_text(db.page_heading));
    page += "<div class=\"scroll\">\n<table id=\"standings\">\n<thead><tr>"
            "<th scope=\"col\"><button type=\"button\">Player</button></th>"
            "<th scope=\"col\" class=\"number\"><button type=\"button\">Index</button></th>"
            "<th scope=\"col\" class=\"number\"><button type=\"button\">Course handicap</button></th>"
            "<th scope=\"col\" class=\"number\"><button type=\"button\">Games</button></th>"
            "<th scope=\"col\" class=\"number\"><button type=\"button\">Low gross</button></th>"
            "<th scope=\"col\" class=\"number\"><button type=\"button\">Low net</button></th>";
    // A set with a course list: its world-rules index (estimate) beside the group's.
    if (db.courses.held)
        page += "<th scope=\"col\" class=\"number\"><button type=\"button\">World-rules index (estimate)</button></th>";
    page += "<th scope=\"col\">Trend</th></tr></thead>\n<tbody>\n";
    std::string name;
    for (const PlayerRecord& player : players) {
        name.clear();
        append_html_text(name, db.name(player.slot));
        const bool games = player.block.has_games;
        const std::string low_gross = games ? number(player.low_gross) : "";
        const std::string low_net = games ? number(player.low_net) : "";
        const std::string handicap = number(player.block.current_handicap);
        const std::string count = std::to_string(player.block.games.size());
        page += "<tr>";
        put_cell(page, "<a href=\"" + player_page_name(player) + "\">" + name + "</a>", name, false);
        put_cell(page, database::trimmed_number_text(player.block.current_index),
                 exact_number(player.block.current_index), true);
        put_cell(page, handicap, handicap, true);
        put_cell(page, count, count, true);
        put_cell(page, low_gross, low_gross, true);
        put_cell(page, low_net, low_net, true);
        if (player.world) {
            const std::string world = player.world->index ? database::tenths_text(*player.world->index) : "";
            put_cell(page, world, world, true);
        }
        page += "<td>";
        page += index_chart(handicap::index_history(db, player.slot), small_chart);
        page += "</td></tr>\n";
    }
    page += "</tbody>\n</table>\n</div>\n<h2>Low scores</h2>\n<ul class=\"records\">\n";
    put_record(page, db, "Lowest gross score this season", db.season_gross);
    put_record(page, db, "Lowest net score this season", db.season_net);
    put_record(page, db, "Lowest gross score today", db.today_gross);
    put_record(page, db, "Lowest net score today", db.today_net);
    page += "</ul>\n";
    page += sorting;
    page += "\n</body>\n</html>\n";
    return page;
}

std::string player_page(const database::ScoreDatabase& db, const PlayerRecord& player) {
    const std::string name = html_text(db.name(player.slot));
    // Room for the head and about a line of the report and a point of the chart a
    // game: the pages of every player stand in memory until they are written.
    std::string page;
    page.reserve(3072 + 96 * player.block.games.size());
    put_page_start(page, db, name + " - " + html_text(db.page_heading));
    page += "<p><a href=\"index.html\">All players</a></p>\n<h2>Player #";
    page += std::to_string(player.slot);
    page += ": ";
    page += name;
    page += "</h2>\n";
    const auto history = handicap::index_history(db, player.slot);
    // A set with a course list: the world-rules index (estimate) beside the group's.
    const std::span<const std::optional<int>> world_after =
        player.world ? std::span<const std::optional<int>>(player.world->game_index_after)
                     : std::span<const std::optional<int>>();
    if (has_charted_index(history, world_after)) {
        page += "<p class=\"chart\">";
        page += index_chart(history, large_chart, world_after);
    } else {  // said in words: an empty chart would say nothing
        page += "<p class=\"no-index\">";
        page += dialogs::chart_without_points;
    }
    page += "</p>\n<pre>";
    // The player's block as the long form prints it, without the page heading that
    // the page shows above, nor the empty lines before its first line or after its
    // last. Its first line, the player's heading, wraps on a narrow screen; the
    // columns of the games keep their places and scroll.
    const std::int16_t slot[] = {static_cast<std::int16_t>(player.slot)};
    const std::string printed = printed_run(db, slot, false);
    const std::size_t start = page.size();
    std::size_t end = start;  // after the last line that is not empty
    for (const auto& printed_page : platform::printed_pages(printed)) {
        for (std::size_t i = 1; i < printed_page.size(); ++i) {
            if (page.size() == start && printed_page[i].empty()) continue;
            const bool heading = page.size() == start;
            if (heading) page += "<span class=\"heading\">";
            append_html_text(page, printed_page[i]);
            page += '\n';
            if (heading) page += "</span>";
            if (!printed_page[i].empty()) end = page.size();
        }
    }
    page.resize(end == start ? start : end);
    page += "</pre>\n</body>\n</html>\n";
    return page;
}

}  // namespace teeward::reports
