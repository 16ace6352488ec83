// The player page's chart with the world-rules index (estimate) beside the group's.
#include <gtest/gtest.h>

#include <algorithm>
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

// The points of the polyline that begins at `at`.
std::size_t points_of(const std::string& svg, std::size_t at) {
    const auto points = svg.find("points=\"", at);
    return count(svg.substr(points + 8, svg.find('"', points + 8) - points - 8), ",");
}

TEST(IndexChartWorld, ADashedSecondLineFromItsFirstIndexOnTheSameAxes) {
    struct Case {
        int games;
        std::size_t world_points;  // 0: the chart as without the world-rules index
    };
    // 2 games: no world-rules index; 4: no index of the group's yet.
    for (const Case c : {Case{2, 0}, Case{4, 0}, Case{5, 3}, Case{9, 7}}) {
        const auto db = one_player(c.games);
        const auto history = teeward::handicap::index_history(db, 1);
        const auto after = world_after(db);
        for (const auto size : {reports::small_chart, reports::large_chart}) {
            const std::string svg = reports::index_chart(history, size, after);
            if (c.world_points == 0) {
                EXPECT_EQ(svg, reports::index_chart(history, size)) << c.games << " games";
                continue;
            }
            const auto world = svg.find("<polyline class=\"world\"");
            ASSERT_NE(world, std::string::npos) << svg;
            EXPECT_NE(svg.find("stroke-dasharray", world), std::string::npos) << svg;
            EXPECT_EQ(points_of(svg, world), c.world_points) << svg;
            EXPECT_NE(svg.find("; world-rules index (estimate) "), std::string::npos) << svg;
            // The group's line keeps its points (a single one drawn as a dot); the axes
            // run from game 3.
            EXPECT_EQ(points_of(svg, svg.find("<polyline")), std::max<std::size_t>(c.games - 4, 2)) << svg;  // one as a dot
            if (size.labelled) {
                EXPECT_EQ(count(svg, "<text"), 5u) << svg;  // the axes' four and the line's name
                EXPECT_NE(svg.find(">world-rules index (estimate)</text>"), std::string::npos) << svg;
                EXPECT_NE(svg.find(">game 3</text>"), std::string::npos) << svg;
            }
        }
    }
}

// The axes hold both lines: every coordinate of either inside the chart.
TEST(IndexChartWorld, EveryPointOfBothLinesInsideTheChart) {
    const auto db = one_player(12);
    const auto svg = reports::index_chart(teeward::handicap::index_history(db, 1), reports::large_chart, world_after(db));
    for (std::size_t at = svg.find("points=\""); at != std::string::npos; at = svg.find("points=\"", at + 1)) {
        std::string list = svg.substr(at + 8, svg.find('"', at + 8) - at - 8);
        for (auto& ch : list) {
            if (ch == ',') ch = ' ';
        }
        std::istringstream in(list);
        for (double x, y; in >> x >> y;) {
            EXPECT_GE(x, 0.0);
            EXPECT_LE(x, reports::large_chart.width);
            EXPECT_GE(y, 0.0);
            EXPECT_LE(y, reports::large_chart.height);
        }
    }
}

// The player page draws it for a set with a course list only, as the exports give
// the world-rules figures.
TEST(IndexChartWorld, ThePlayerPageDrawsItForASetWithACourseList) {
    auto db = one_player(8);
    EXPECT_EQ(reports::player_page(db, reports::player_records(db, 1996).front()).find("class=\"world\""),
              std::string::npos);
    db.courses.held = true;
    EXPECT_NE(reports::player_page(db, reports::player_records(db, 1996).front()).find("class=\"world\""),
              std::string::npos);
}

}  // namespace
