#include "reports/index_chart.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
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

std::vector<const handicap::HistoryPoint*> charted_points(const handicap::IndexHistory& history) {
    std::vector<const handicap::HistoryPoint*> points;
    for (const auto& point : history.games) {
        if (point.has_index && std::isfinite(point.index)) points.push_back(&point);
    }
    return points;
}

}  // namespace

bool has_charted_index(const handicap::IndexHistory& history) { return !charted_points(history).empty(); }

std::string index_chart(const handicap::IndexHistory& history, ChartSize size) {
    const auto points = charted_points(history);
    std::string title = std::to_string(history.games.size()) + (history.games.size() == 1 ? " game" : " games");
    if (points.empty()) {
        title += ", no index yet";
    } else {
        title += ", index " + unaligned_signed_form(points.front()->index) + " after game " +
                 std::to_string(points.front()->game_number) + " to " + unaligned_signed_form(points.back()->index) +
                 " after game " + std::to_string(points.back()->game_number);
    }
    std::string svg = "<svg class=\"trend\" role=\"img\" width=\"" + std::to_string(size.width) + "\" height=\"" +
                      std::to_string(size.height) + "\" viewBox=\"0 0 " + std::to_string(size.width) + " " +
                      std::to_string(size.height) + "\"><title>" + title + "</title>";
    if (!points.empty()) {
        const auto [low, high] = std::ranges::minmax(points, {}, [](const auto* p) { return p->index; });
        const double bottom = low->index, top = high->index;
        const double left = size.labelled ? label_room : pad;
        const double right = size.width - pad;
        const double upper = pad + (size.labelled ? top_room : 0);
        const double lower = size.height - pad - (size.labelled ? bottom_room : 0);
        const double first = points.front()->game_number, last = points.back()->game_number;
        // A single game, or an index that never moved, stands in the middle.
        const auto x = [&](double game) {
            return last > first ? left + (game - first) / (last - first) * (right - left) : (left + right) / 2;
        };
        const auto y = [&](double index) {
            return top > bottom ? lower - (index - bottom) / (top - bottom) * (lower - upper) : (upper + lower) / 2;
        };
        if (points.size() == 1) {  // no line to draw: a dot that shows
            svg += "<circle fill=\"currentColor\" cx=\"";
            put_coordinate(svg, x(first));
            svg += "\" cy=\"";
            put_coordinate(svg, y(top));
            svg += "\" r=\"";
            svg += size.labelled ? "5" : "2.5";
            svg += "\"/>";
        } else {
            svg += "<polyline fill=\"none\" stroke=\"currentColor\" stroke-width=\"";
            svg += size.labelled ? "2" : "1.5";
            svg += "\" stroke-linejoin=\"round\" stroke-linecap=\"round\" points=\"";
            for (std::size_t i = 0; i < points.size(); ++i) {
                if (i > 0) svg += ' ';
                put_coordinate(svg, x(points[i]->game_number));
                svg += ',';
                put_coordinate(svg, y(points[i]->index));
            }
            svg += "\"/>";
        }
        if (size.labelled) {
            // One label for an index that never moved, one for a single game, under its point.
            put_label(svg, left - 8, y(top), "end", unaligned_signed_form(top), true);
            if (bottom < top) put_label(svg, left - 8, y(bottom), "end", unaligned_signed_form(bottom), true);
            const std::string first_game = "game " + std::to_string(points.front()->game_number);
            if (last > first) {
                put_label(svg, left, size.height - pad, "start", first_game, false);
                put_label(svg, right, size.height - pad, "end", "game " + std::to_string(points.back()->game_number),
                          false);
            } else {
                put_label(svg, x(first), size.height - pad, "middle", first_game, false);
            }
        }
    }
    svg += "</svg>";
    return svg;
}

}  // namespace teeward::reports
