// The player page's chart with the world-rules index (estimate) beside the group's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "database/score_database.hpp"
#include "handicap/index_history.hpp"
#include "handicap/world_rules.hpp"
#include "reports/export_records.hpp"
#include "reports/index_chart.hpp"
#include "reports/number_forms.hpp"
#include "reports/standings_page.hpp"

namespace {

using teeward::database::ScoreDatabase;
namespace reports = teeward::reports;

std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

// Gross scores that fall, so that the world-rules index (from 3 games) runs below
// the group's (from 5).
ScoreDatabase one_player(int games) {
    ScoreDatabase db;
    db.create_tables(1, 30);
    db.default_slope = 113;
    db.handicap_fraction = 1.0f;
    db.page_heading = "Club";
    db.name(1) = "Ann";
    db.highest_player = 1;
    for (int k = 1; k <= games; ++k) {
        db.game(1, k) = {static_cast<std::int16_t>(92 - k), "12/" + std::to_string(10 + k) + "/96", 70, 113};
    }
    return db;
}

std::vector<std::optional<int>> world_after(const ScoreDatabase& db) {
    const auto working = teeward::handicap::world::world_rules_index(db, 1, 1996);
    std::vector<std::optional<int>> after;
    for (int n = 1; n <= db.stored_game_count(1); ++n) {
        const auto* played = working.game(n);
        after.push_back(played ? played->after.index : std::nullopt);
    }
    return after;
}

struct Place {
    double x, y;
};

// The places of the element that begins at `at`: a polyline's points, a circle's centre.
std::vector<Place> places_of(const std::string& svg, std::size_t at) {
    const auto attribute = [&](const std::string& name) {
        const auto start = svg.find(" " + name + "=\"", at) + name.size() + 3;
        return svg.substr(start, svg.find('"', start) - start);
    };
    std::vector<Place> places;
    if (svg.compare(at, 7, "<circle") == 0) {
        places.push_back({std::stod(attribute("cx")), std::stod(attribute("cy"))});
        return places;
    }
    std::string list = attribute("points");
    std::replace(list.begin(), list.end(), ',', ' ');
    std::istringstream in(list);
    for (double x, y; in >> x >> y;) places.push_back({x, y});
    return places;
}

std::vector<std::string> texts(const std::string& svg) {
    std::vector<std::string> found;
    for (auto at = svg.find("<text"); at != std::string::npos; at = svg.find("<text", at + 1)) {
        const auto start = svg.find('>', at) + 1;
        found.push_back(svg.substr(start, svg.find("</text>", start) - start));
    }
    return found;
}

TEST(IndexChartWorld, ADashedSecondLineFromItsFirstIndexOnAxesThatHoldBoth) {
    struct Case {
        int games;
        std::size_t group_points;  // 1: a dot
        std::size_t world_points;  // 1: a ring; 0: the chart as without the world-rules index
    };
    // 2 games: neither index; 3 and 4: the world-rules index alone.
    for (const Case c : {Case{2, 0, 0}, Case{3, 0, 1}, Case{4, 0, 2}, Case{5, 1, 3}, Case{9, 5, 7}, Case{14, 10, 12}}) {
        const auto db = one_player(c.games);
        const auto history = teeward::handicap::index_history(db, 1);
        const auto after = world_after(db);
        EXPECT_EQ(reports::has_charted_index(history, after), c.world_points > 0) << c.games << " games";
        const auto size = reports::large_chart;
        const std::string svg = reports::index_chart(history, size, after);
        if (c.world_points == 0) {
            EXPECT_EQ(svg, reports::index_chart(history, size)) << c.games << " games";
            continue;
        }
        // The world-rules line: dashed, or a ring for a single index, after the group's.
        const auto world = svg.find(c.world_points == 1 ? "<circle class=\"world\"" : "<polyline class=\"world\"");
        ASSERT_NE(world, std::string::npos) << svg;
        if (c.world_points > 1) {
            EXPECT_NE(svg.find("stroke-dasharray=\"8 6\"", world), std::string::npos) << svg;
        }
        const auto world_places = places_of(svg, world);
        EXPECT_EQ(world_places.size(), c.world_points) << svg;
        std::vector<Place> group_places;
        if (c.group_points > 0) {
            const auto group = svg.find(c.group_points == 1 ? "<circle fill" : "<polyline fill");
            ASSERT_LT(group, world) << svg;
            group_places = places_of(svg, group);
        } else {
            EXPECT_EQ(svg.find("<circle fill"), std::string::npos) << svg;
            EXPECT_EQ(svg.find("<polyline fill"), std::string::npos) << svg;
        }
        EXPECT_EQ(group_places.size(), c.group_points) << svg;

        // The title names both; the legend is under the chart, in a row of its own.
        std::vector<double> indexes, group_indexes;
        for (const auto& point : history.games) {
            if (point.has_index) group_indexes.push_back(point.index);
        }
        for (const auto& index : after) {
            if (index) indexes.push_back(*index / 10.0);
        }
        const auto world_title = "world-rules index (estimate) " + reports::unaligned_signed_form(indexes.front()) +
                                 " after game 3 to " + reports::unaligned_signed_form(indexes.back()) +
                                 " after game " + std::to_string(c.games) + "</title>";
        EXPECT_NE(svg.find((c.group_points > 0 ? "; " : ", no index yet; ") + world_title), std::string::npos) << svg;
        const int height = size.height + 30;
        EXPECT_TRUE(svg.starts_with("<svg class=\"trend\" role=\"img\" width=\"640\" height=\"" +
                                    std::to_string(height) + "\" viewBox=\"0 0 640 " + std::to_string(height) + "\">"))
            << svg;
        const auto legend = svg.find("<line stroke=\"currentColor\" stroke-width=\"2\" stroke-dasharray=\"8 6\"");
        ASSERT_NE(legend, std::string::npos) << svg;
        EXPECT_GT(svg.find(">world-rules index (estimate)</text>"), legend) << svg;

        // The labels: the highest and lowest of both lines, games from 3 on.
        indexes.insert(indexes.end(), group_indexes.begin(), group_indexes.end());
        const auto [low, high] = std::ranges::minmax(indexes);
        std::vector<std::string> labels = {reports::unaligned_signed_form(high)};
        if (low < high) labels.push_back(reports::unaligned_signed_form(low));
        labels.push_back("game 3");
        if (c.games > 3) labels.push_back("game " + std::to_string(c.games));
        labels.push_back("world-rules index (estimate)");
        EXPECT_EQ(texts(svg), labels) << svg;

        // Every place of either line inside the plot, above the game numbers and the
        // legend; the axes run over both, from the first game of either to the last.
        std::vector<Place> all = world_places;
        all.insert(all.end(), group_places.begin(), group_places.end());
        for (const Place& p : all) {
            EXPECT_GE(p.x, 84.0) << svg;
            EXPECT_LE(p.x, size.width - 4.0) << svg;
            EXPECT_GE(p.y, 18.0) << svg;
            EXPECT_LE(p.y, size.height - 34.0) << svg;
        }
        if (c.world_points > 1) {
            const auto [left, right] = std::ranges::minmax(all, {}, &Place::x);
            EXPECT_DOUBLE_EQ(left.x, 84.0) << svg;
            EXPECT_DOUBLE_EQ(right.x, size.width - 4.0) << svg;
        }
        if (low < high) {
            const auto [top, bottom] = std::ranges::minmax(all, {}, &Place::y);
            EXPECT_DOUBLE_EQ(top.y, 18.0) << svg;
            EXPECT_DOUBLE_EQ(bottom.y, size.height - 34.0) << svg;
        }
    }
}

// The player page draws it for a set with a course list only, as the exports give
// the world-rules figures; without one, and on the standings page's small charts,
// each chart is the one drawn without the world-rules index.
TEST(IndexChartWorld, OnlyThePlayerPageOfASetWithACourseListDrawsIt) {
    for (const int games : {0, 3, 4, 8}) {
        auto db = one_player(games);
        const auto history = teeward::handicap::index_history(db, 1);
        const auto plain = reports::player_page(db, reports::player_records(db, 1996).front());
        EXPECT_EQ(plain.find("class=\"world\""), std::string::npos) << plain;
        if (reports::has_charted_index(history)) {
            EXPECT_NE(plain.find(reports::index_chart(history, reports::large_chart)), std::string::npos) << plain;
        }
        db.courses.held = true;
        const auto records = reports::player_records(db, 1996);
        const auto page = reports::player_page(db, records.front());
        EXPECT_EQ(count(page, "class=\"world\""), games >= 3 ? 1u : 0u) << page;
        EXPECT_EQ(count(page, "<p class=\"no-index\">"), games >= 3 ? 0u : 1u) << page;
        const auto standings = reports::standings_page(db, records);
        EXPECT_EQ(standings.find("class=\"world\""), std::string::npos) << standings;
        EXPECT_NE(standings.find(reports::index_chart(history, reports::small_chart)), std::string::npos) << standings;
    }
}

}  // namespace
