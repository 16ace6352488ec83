#include "reports/standings_page.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "database/number_text.hpp"
#include "handicap/index_history.hpp"
#include "platform/printed_pages.hpp"
#include "reports/exact_number.hpp"
#include "reports/html_text.hpp"
#include "reports/index_chart.hpp"
#include "reports/printed_run.hpp"

namespace teeward::reports {
namespace {

// Narrow screens scroll the table sideways instead of squeezing it; paper gets
// black text, no buttons and no links' colours.
constexpr std::string_view style = R"(<style>
body { font-family: system-ui, sans-serif; margin: 1rem; color: #1b1b1b; background: #fff; }
h1 { font-size: 1.5rem; margin: 0 0 .25rem; }
.date { color: #555; margin: 0 0 1rem; }
.scroll { overflow-x: auto; }
table { border-collapse: collapse; min-width: 100%; }
th, td { padding: .35rem .6rem; border-bottom: 1px solid #ddd; white-space: nowrap; }
th { text-align: left; background: #f3f3f3; }
td.number, th.number { text-align: right; }
th button { font: inherit; font-weight: bold; background: none; border: 0; padding: 0; cursor: pointer; color: inherit; }
th[aria-sort=ascending] button::after { content: " \25B2"; }
th[aria-sort=descending] button::after { content: " \25BC"; }
.trend { color: #1f5fa8; vertical-align: middle; }
.chart svg { max-width: 100%; height: auto; }
.records { margin-top: 1.5rem; }
.records li { margin: .2rem 0; }
pre { font-size: .85rem; overflow-x: auto; }
@media (max-width: 40rem) { body { margin: .5rem; } th, td { padding: .3rem .4rem; } }
@media print {
  body { margin: 0; color: #000; }
  a { color: #000; text-decoration: none; }
  .scroll { overflow: visible; }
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

std::string page_start(const database::ScoreDatabase& db, const std::string& title) {
    return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>" +
           title + "</title>\n" + std::string(style) + "\n</head>\n<body>\n<h1>" + html_text(db.page_heading) +
           "</h1>\n<p class=\"date\">As of " + html_text(db.today_date) + "</p>\n";
}

std::string number(std::int16_t value) { return database::trimmed_number_text(value); }

std::string cell(const std::string& shown, const std::string& sort_key, bool numeric) {
    return std::string("<td") + (numeric ? " class=\"number\"" : "") + " data-sort=\"" + sort_key + "\">" + shown +
           "</td>";
}

std::string record(const database::ScoreDatabase& db, const char* label, const database::LowRecord& low) {
    std::string item = std::string("<li>") + label + ": ";
    if (low.value == database::no_score) return item + "none</li>\n";
    const bool in_table = low.holder >= 1 && low.holder <= db.player_capacity;
    return item + number(low.value) + ", earned by " + html_text(in_table ? db.name(low.holder) : "") + "</li>\n";
}

}  // namespace

std::string player_page_name(const PlayerRecord& player) { return "player-" + std::to_string(player.slot) + ".html"; }

std::string standings_page(const database::ScoreDatabase& db, std::span<const PlayerRecord> players) {
    std::string page = page_start(db, html_text(db.page_heading));
    page += "<div class=\"scroll\">\n<table id=\"standings\">\n<thead><tr>"
            "<th scope=\"col\"><button type=\"button\">Player</button></th>"
            "<th scope=\"col\" class=\"number\"><button type=\"button\">Index</button></th>"
            "<th scope=\"col\" class=\"number\"><button type=\"button\">Course handicap</button></th>"
            "<th scope=\"col\" class=\"number\"><button type=\"button\">Games</button></th>"
            "<th scope=\"col\" class=\"number\"><button type=\"button\">Low gross</button></th>"
            "<th scope=\"col\" class=\"number\"><button type=\"button\">Low net</button></th>"
            "<th scope=\"col\">Trend</th></tr></thead>\n<tbody>\n";
    for (const PlayerRecord& player : players) {
        const std::string name = html_text(db.name(player.slot));
        const bool games = player.block.has_games;
        const std::string low_gross = games ? number(player.low_gross) : "";
        const std::string low_net = games ? number(player.low_net) : "";
        page += "<tr>" + cell("<a href=\"" + player_page_name(player) + "\">" + name + "</a>", name, false) +
                cell(database::trimmed_number_text(player.block.current_index),
                     exact_number(player.block.current_index), true) +
                cell(number(player.block.current_handicap), number(player.block.current_handicap), true) +
                cell(std::to_string(player.block.games.size()), std::to_string(player.block.games.size()), true) +
                cell(low_gross, low_gross, true) + cell(low_net, low_net, true) + "<td>" +
                index_chart(handicap::index_history(db, player.slot), small_chart) + "</td></tr>\n";
    }
    page += "</tbody>\n</table>\n</div>\n<h2>Low scores</h2>\n<ul class=\"records\">\n" +
            record(db, "Lowest gross score this season", db.season_gross) +
            record(db, "Lowest net score this season", db.season_net) +
            record(db, "Lowest gross score today", db.today_gross) +
            record(db, "Lowest net score today", db.today_net) + "</ul>\n" + std::string(sorting) + "\n</body>\n</html>\n";
    return page;
}

std::string player_page(const database::ScoreDatabase& db, const PlayerRecord& player) {
    const std::string name = html_text(db.name(player.slot));
    std::string page = page_start(db, name + " - " + html_text(db.page_heading));
    page += "<p><a href=\"index.html\">All players</a></p>\n<h2>Player #" + std::to_string(player.slot) + ": " + name +
            "</h2>\n<p class=\"chart\">" + index_chart(handicap::index_history(db, player.slot), large_chart) +
            "</p>\n<pre>";
    // The player's block as the long form prints it, without the page heading that
    // the page shows above.
    const std::int16_t slot[] = {static_cast<std::int16_t>(player.slot)};
    const std::string printed = printed_run(db, slot, false);
    std::string lines;
    for (const auto& printed_page : platform::printed_pages(printed)) {
        for (std::size_t i = 1; i < printed_page.size(); ++i) {
            if (lines.empty() && printed_page[i].empty()) continue;
            lines += html_text(printed_page[i]) + "\n";
        }
    }
    while (lines.ends_with("\n\n")) lines.pop_back();
    return page + lines + "</pre>\n</body>\n</html>\n";
}

}  // namespace teeward::reports
