#include "reports/index_chart.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "reports/number_forms.hpp"

namespace teeward::reports {
namespace {

constexpr int label_room = 44;  // left of a labelled chart, for the index texts
constexpr int pad = 4;

// A coordinate to a tenth of a unit, enough for a screen and short in the page: the
// text of std::to_chars(round(value * 10) / 10, fixed, 1), written from the whole
// number of tenths, as a chart has a hundred coordinates or more.
void put_coordinate(std::string& svg, double value) {
    const double tenths = std::round(value * 10);
    char text[32];
    if (!(std::fabs(tenths) < 1e15)) {  // not a chart's, and no whole number of tenths to print
        svg.append(text, std::to_chars(text, text + sizeof text, tenths / 10, std::chars_format::fixed, 1).ptr);
        return;
    }
    const auto whole = static_cast<long long>(std::fabs(tenths));
    if (std::signbit(tenths)) svg += '-';
    svg.append(text, std::to_chars(text, text + sizeof text, whole / 10).ptr);
    svg += '.';
    svg += static_cast<char>('0' + whole % 10);
}

void put_label(std::string& svg, double x, double y, const char* anchor, const std::string& text) {
    svg += "<text x=\"";
    put_coordinate(svg, x);
    svg += "\" y=\"";
    put_coordinate(svg, y);
    svg += "\" text-anchor=\"";
    svg += anchor;
    svg += "\">";
    svg += text;
    svg += "</text>";
}

// A polyline through the places; a single one drawn as a dot.
void put_line(std::string& svg, const std::vector<std::pair<double, double>>& places) {
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (i > 0) svg += ' ';
        put_coordinate(svg, places[i].first);
        svg += ',';
        put_coordinate(svg, places[i].second);
    }
    if (places.size() == 1) {
        svg += ' ';
        put_coordinate(svg, places.front().first + 0.1);
        svg += ',';
        put_coordinate(svg, places.front().second);
    }
    svg += "\"/>";
}

// A point of the world-rules line: the game's number and the index after it.
struct WorldPoint {
    int game_number = 0;
    double index = 0.0;
};

constexpr const char* world_line_name = "world-rules index (estimate)";

}  // namespace

std::string index_chart(const handicap::IndexHistory& history, ChartSize size,
                        std::span<const std::optional<int>> world_after) {
    std::vector<const handicap::HistoryPoint*> points;
    std::vector<WorldPoint> world;
    for (const auto& point : history.games) {
        if (point.has_index && std::isfinite(point.index)) points.push_back(&point);
        const auto k = static_cast<std::size_t>(point.game_number - 1);
        if (point.game_number >= 1 && k < world_after.size() && world_after[k]) {
            world.push_back({point.game_number, *world_after[k] / 10.0});
        }
    }
    if (points.empty()) world.clear();  // no index of the group's yet: the chart as it was
    std::string title = std::to_string(history.games.size()) + (history.games.size() == 1 ? " game" : " games");
    if (points.empty()) {
        title += ", no index yet";
    } else {
        title += ", index " + unaligned_signed_form(points.front()->index) + " after game " +
                 std::to_string(points.front()->game_number) + " to " + unaligned_signed_form(points.back()->index) +
                 " after game " + std::to_string(points.back()->game_number);
    }
    if (!world.empty()) {
        title += "; " + std::string(world_line_name) + " " + unaligned_signed_form(world.front().index) +
                 " after game " + std::to_string(world.front().game_number) + " to " +
                 unaligned_signed_form(world.back().index) + " after game " +
                 std::to_string(world.back().game_number);
    }
    std::string svg = "<svg class=\"trend\" role=\"img\" width=\"" + std::to_string(size.width) + "\" height=\"" +
                      std::to_string(size.height) + "\" viewBox=\"0 0 " + std::to_string(size.width) + " " +
                      std::to_string(size.height) + "\"><title>" + title + "</title>";
    if (!points.empty()) {
        const auto [low, high] = std::ranges::minmax(points, {}, [](const auto* p) { return p->index; });
        double bottom = low->index, top = high->index;
        double first = points.front()->game_number, last = points.back()->game_number;
        for (const WorldPoint& p : world) {  // the axes hold both lines
            bottom = std::min(bottom, p.index);
            top = std::max(top, p.index);
            first = std::min(first, static_cast<double>(p.game_number));
            last = std::max(last, static_cast<double>(p.game_number));
        }
        const double left = size.labelled ? label_room : pad;
        const double right = size.width - pad;
        const double upper = pad + (size.labelled ? 8 : 0);
        const double lower = size.height - pad - (size.labelled ? 14 : 0);
        // A single game, or an index that never moved, stands in the middle.
        const auto x = [&](double game) {
            return last > first ? left + (game - first) / (last - first) * (right - left) : (left + right) / 2;
        };
        const auto y = [&](double index) {
            return top > bottom ? lower - (index - bottom) / (top - bottom) * (lower - upper) : (upper + lower) / 2;
        };
        svg += "<polyline fill=\"none\" stroke=\"currentColor\" stroke-width=\"";
        svg += size.labelled ? "2" : "1.5";
        svg += "\" stroke-linejoin=\"round\" stroke-linecap=\"round\" points=\"";
        std::vector<std::pair<double, double>> places;
        for (const auto* p : points) places.emplace_back(x(p->game_number), y(p->index));
        put_line(svg, places);
        if (!world.empty()) {
            // Dashed, so that it is told from the group's line without colour.
            svg += "<polyline class=\"world\" fill=\"none\" stroke=\"currentColor\" stroke-width=\"";
            svg += size.labelled ? "1.5" : "1";
            svg += "\" stroke-dasharray=\"";
            svg += size.labelled ? "6 4" : "3 2";
            svg += "\" points=\"";
            places.clear();
            for (const WorldPoint& p : world) places.emplace_back(x(p.game_number), y(p.index));
            put_line(svg, places);
        }
        if (size.labelled) {
            put_label(svg, left - 6, y(top) + 4, "end", unaligned_signed_form(top));
            put_label(svg, left - 6, y(bottom) + 4, "end", unaligned_signed_form(bottom));
            put_label(svg, left, size.height - 4, "start", "game " + std::to_string(static_cast<int>(first)));
            put_label(svg, right, size.height - 4, "end", "game " + std::to_string(static_cast<int>(last)));
            if (!world.empty()) {
                // Its legend under the plot's middle: a stretch of dashes and its name.
                const double middle = (left + right) / 2;
                svg += "<line stroke=\"currentColor\" stroke-width=\"1.5\" stroke-dasharray=\"6 4\" x1=\"";
                put_coordinate(svg, middle - 100);
                svg += "\" y1=\"";
                put_coordinate(svg, size.height - 8);
                svg += "\" x2=\"";
                put_coordinate(svg, middle - 76);
                svg += "\" y2=\"";
                put_coordinate(svg, size.height - 8);
                svg += "\"/>";
                put_label(svg, middle - 70, size.height - 4, "start", world_line_name);
            }
        }
    }
    svg += "</svg>";
    return svg;
}

}  // namespace teeward::reports
