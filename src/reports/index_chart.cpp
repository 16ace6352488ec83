/*
 * Draws an index history as an SVG element made for use inside a page: a title in words, a line
 * through the games that have an index and, in a labelled chart, the extreme indexes and the end
 * games as texts. Positions are scaled from the first and last drawn game and the lowest and
 * highest index to the room inside the margins. Without an index the element holds the title
 * alone.
 */
#include "reports/index_chart.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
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

// The text goes in unescaped, so callers may pass only texts without markup characters, as the
// numbers below are.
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

}  // namespace

std::string index_chart(const handicap::IndexHistory& history, ChartSize size) {
    // Pointers into history.games, which stays unchanged while the chart is drawn. An index that
    // is not finite is left out, as it would spoil the scale for the rest.
    std::vector<const handicap::HistoryPoint*> points;
    for (const auto& point : history.games) {
        if (point.has_index && std::isfinite(point.index)) points.push_back(&point);
    }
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
        const double upper = pad + (size.labelled ? 8 : 0);
        const double lower = size.height - pad - (size.labelled ? 14 : 0);
        const double first = points.front()->game_number, last = points.back()->game_number;
        // A single game, or an index that never moved, stands in the middle.
        const auto x = [&](double game) {
            // In a labelled chart 300 wide, left is 44 and right 296: between games 5 and 25, game
            // 15 stands at 44 + 10 / 20 x 252 = 170. The test also avoids dividing by zero.
            return last > first ? left + (game - first) / (last - first) * (right - left) : (left + right) / 2;
        };
        const auto y = [&](double index) {
            // SVG's y grows downward, so the highest index gets the smallest y. At a labelled
            // height of 100 the line runs from 12 to 82, with the middle index at 47.
            return top > bottom ? lower - (index - bottom) / (top - bottom) * (lower - upper) : (upper + lower) / 2;
        };
        svg += "<polyline fill=\"none\" stroke=\"currentColor\" stroke-width=\"";
        svg += size.labelled ? "2" : "1.5";
        svg += "\" stroke-linejoin=\"round\" stroke-linecap=\"round\" points=\"";
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (i > 0) svg += ' ';
            put_coordinate(svg, x(points[i]->game_number));
            svg += ',';
            put_coordinate(svg, y(points[i]->index));
        }
        // One point alone makes no line, so a second is put 0.1 to its right, the smallest step
        // that put_coordinate keeps; the round caps make it a dot.
        if (points.size() == 1) {
            svg += ' ';
            put_coordinate(svg, x(first) + 0.1);
            svg += ',';
            put_coordinate(svg, y(points.front()->index));
        }
        svg += "\"/>";
        if (size.labelled) {
            // A text's y is its baseline, so 4 more sets the figures about level with the line.
            // For an index that never moved both labels are the same text in the same place.
            put_label(svg, left - 6, y(top) + 4, "end", unaligned_signed_form(top));
            put_label(svg, left - 6, y(bottom) + 4, "end", unaligned_signed_form(bottom));
            put_label(svg, left, size.height - 4, "start", "game " + std::to_string(points.front()->game_number));
            put_label(svg, right, size.height - 4, "end", "game " + std::to_string(points.back()->game_number));
        }
    }
    svg += "</svg>";
    return svg;
}

}  // namespace teeward::reports
