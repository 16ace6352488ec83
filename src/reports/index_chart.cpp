#include "reports/index_chart.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include "reports/number_forms.hpp"

namespace teeward::reports {
namespace {

// The room of a labelled chart's texts, for the page's largest font of them, 24 units
// (on a phone, where the chart is drawn at about half its size): left of the plot for
// an index such as +10.9, above it for half a line, below it for a line.
constexpr int label_room = 84;
constexpr int top_room = 14;
constexpr int bottom_room = 30;
constexpr int pad = 4;

// A coordinate to a tenth of a unit, enough for a screen and short in the page: the
// text of std::to_chars(round(value * 10) / 10, fixed, 1), written from the whole
// number of tenths, as a chart has a hundred coordinates or more.
void put_coordinate(std::string& svg, double value) {
    const double tenths = std::round(value * 10);
    char text[32];
    // Written as a negated comparison so that NaN, which fails every comparison, also goes this
    // way and is never cast to an integer.
    if (!(std::fabs(tenths) < 1e15)) {  // not a chart's, and no whole number of tenths to print
        svg.append(text, std::to_chars(text, text + sizeof text, tenths / 10, std::chars_format::fixed, 1).ptr);
        return;
    }
    // 12.34 gives 123 tenths, written as 12, a point and 3. The sign is put first on its own,
    // since -0.04 rounds to a negative zero and is written "-0.0".
    const auto whole = static_cast<long long>(std::fabs(tenths));
    if (std::signbit(tenths)) svg += '-';
    svg.append(text, std::to_chars(text, text + sizeof text, whole / 10).ptr);
    svg += '.';
    svg += static_cast<char>('0' + whole % 10);
}

// A text whose baseline is at y, or whose middle is, for an index beside its height.
void put_label(std::string& svg, double x, double y, const char* anchor, const std::string& text, bool middle) {
    svg += "<text x=\"";
    put_coordinate(svg, x);
    svg += "\" y=\"";
    put_coordinate(svg, y);
    if (middle) svg += "\" dy=\".35em";
    svg += "\" text-anchor=\"";
    svg += anchor;
    svg += "\">";
    svg += text;
    svg += "</text>";
}

// A point of a line: a game's number and the index after it.
struct ChartPoint {
    int game_number = 0;
    double index = 0.0;
};

constexpr const char* world_line_name = "world-rules index (estimate)";
// The legend's row under a chart with the world-rules line, for the same font as the
// game numbers; the stretch of dashes before its name.
constexpr int legend_room = 30;
constexpr int legend_dashes = 36;  // three dashes

std::vector<ChartPoint> charted_points(const handicap::IndexHistory& history) {
    std::vector<ChartPoint> points;
    for (const auto& point : history.games) {
        if (point.has_index && std::isfinite(point.index)) points.push_back({point.game_number, point.index});
    }
    return points;
}

// The world-rules index after each game of the history that has one, from its first.
std::vector<ChartPoint> world_points(const handicap::IndexHistory& history,
                                     std::span<const std::optional<int>> world_after) {
    std::vector<ChartPoint> points;
    for (const auto& point : history.games) {
        const auto line = static_cast<std::size_t>(point.game_number - 1);
        if (point.game_number >= 1 && line < world_after.size() && world_after[line]) {
            points.push_back({point.game_number, *world_after[line] / 10.0});
        }
    }
    return points;
}

std::string line_title(const std::vector<ChartPoint>& points) {
    return unaligned_signed_form(points.front().index) + " after game " + std::to_string(points.front().game_number) +
           " to " + unaligned_signed_form(points.back().index) + " after game " +
           std::to_string(points.back().game_number);
}

}  // namespace

bool has_charted_index(const handicap::IndexHistory& history, std::span<const std::optional<int>> world_after) {
    return !charted_points(history).empty() || !world_points(history, world_after).empty();
}

std::string index_chart(const handicap::IndexHistory& history, ChartSize size,
                        std::span<const std::optional<int>> world_after) {
    const auto points = charted_points(history);
    const auto world = world_points(history, world_after);
    std::string title = std::to_string(history.games.size()) + (history.games.size() == 1 ? " game" : " games");
    title += points.empty() ? ", no index yet" : ", index " + line_title(points);
    if (!world.empty()) title += "; " + std::string(world_line_name) + " " + line_title(world);
    // A labelled chart with the world-rules line has its legend in a row of its own.
    const int height = size.height + (size.labelled && !world.empty() ? legend_room : 0);
    std::string svg = "<svg class=\"trend\" role=\"img\" width=\"" + std::to_string(size.width) + "\" height=\"" +
                      std::to_string(height) + "\" viewBox=\"0 0 " + std::to_string(size.width) + " " +
                      std::to_string(height) + "\"><title>" + title + "</title>";
    if (!points.empty() || !world.empty()) {
        // The axes hold both lines.
        double bottom = std::numeric_limits<double>::infinity(), top = -bottom;
        double first = bottom, last = top;
        for (const auto* line : {&points, &world}) {
            for (const ChartPoint& p : *line) {
                bottom = std::min(bottom, p.index);
                top = std::max(top, p.index);
                first = std::min(first, static_cast<double>(p.game_number));
                last = std::max(last, static_cast<double>(p.game_number));
            }
        }
        const double left = size.labelled ? label_room : pad;
        const double right = size.width - pad;
        const double upper = pad + (size.labelled ? top_room : 0);
        const double lower = size.height - pad - (size.labelled ? bottom_room : 0);
        // A single game, or an index that never moved, stands in the middle.
        const auto x = [&](double game) {
            return last > first ? left + (game - first) / (last - first) * (right - left) : (left + right) / 2;
        };
        const auto y = [&](double index) {
            return top > bottom ? lower - (index - bottom) / (top - bottom) * (lower - upper) : (upper + lower) / 2;
        };
        const auto put_points = [&](const std::vector<ChartPoint>& line) {
            for (std::size_t i = 0; i < line.size(); ++i) {
                if (i > 0) svg += ' ';
                put_coordinate(svg, x(line[i].game_number));
                svg += ',';
                put_coordinate(svg, y(line[i].index));
            }
            svg += "\"/>";
        };
        const auto put_dot = [&](const ChartPoint& point) {
            svg += "\" cx=\"";
            put_coordinate(svg, x(point.game_number));
            svg += "\" cy=\"";
            put_coordinate(svg, y(point.index));
            svg += "\" r=\"";
            svg += size.labelled ? "5" : "2.5";
            svg += "\"/>";
        };
        if (points.size() == 1) {  // no line to draw: a dot that shows
            svg += "<circle fill=\"currentColor";
            put_dot(points.front());
        } else if (!points.empty()) {
            svg += "<polyline fill=\"none\" stroke=\"currentColor\" stroke-width=\"";
            svg += size.labelled ? "2" : "1.5";
            svg += "\" stroke-linejoin=\"round\" stroke-linecap=\"round\" points=\"";
            put_points(points);
        }
        // Dashed, and a single index a ring, so that it is told from the group's without colour.
        if (world.size() == 1) {
            svg += "<circle class=\"world\" fill=\"none\" stroke=\"currentColor\" stroke-width=\"2";
            put_dot(world.front());
        } else if (!world.empty()) {
            svg += "<polyline class=\"world\" fill=\"none\" stroke=\"currentColor\" stroke-width=\"";
            svg += size.labelled ? "2" : "1";
            svg += "\" stroke-dasharray=\"";
            svg += size.labelled ? "8 6" : "3 2";
            svg += "\" stroke-linejoin=\"round\" points=\"";
            put_points(world);
        }
        if (size.labelled) {
            // One label for an index that never moved, one for a single game, under its point.
            put_label(svg, left - 8, y(top), "end", unaligned_signed_form(top), true);
            if (bottom < top) put_label(svg, left - 8, y(bottom), "end", unaligned_signed_form(bottom), true);
            const std::string first_game = "game " + std::to_string(static_cast<int>(first));
            if (last > first) {
                put_label(svg, left, size.height - pad, "start", first_game, false);
                put_label(svg, right, size.height - pad, "end", "game " + std::to_string(static_cast<int>(last)),
                          false);
            } else {
                put_label(svg, x(first), size.height - pad, "middle", first_game, false);
            }
            if (!world.empty()) {  // the legend: a stretch of the line's dashes and its name
                const double middle = height - legend_room / 2.0;
                svg += "<line stroke=\"currentColor\" stroke-width=\"2\" stroke-dasharray=\"8 6\" x1=\"";
                put_coordinate(svg, left);
                svg += "\" y1=\"";
                put_coordinate(svg, middle);
                svg += "\" x2=\"";
                put_coordinate(svg, left + legend_dashes);
                svg += "\" y2=\"";
                put_coordinate(svg, middle);
                svg += "\"/>";
                put_label(svg, left + legend_dashes + 8, middle, "start", world_line_name, true);
            }
        }
    }
    svg += "</svg>";
    return svg;
}

}  // namespace teeward::reports
