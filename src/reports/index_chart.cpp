#include "reports/index_chart.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "reports/number_forms.hpp"

namespace teeward::reports {
namespace {

constexpr int label_room = 44;  // left of a labelled chart, for the index texts
constexpr int pad = 4;

// A coordinate to a tenth of a unit, enough for a screen and short in the page.
std::string coordinate(double value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, std::round(value * 10) / 10, std::chars_format::fixed, 1);
    return std::string(text, end.ptr);
}

std::string label(double x, double y, const char* anchor, const std::string& text) {
    return "<text x=\"" + coordinate(x) + "\" y=\"" + coordinate(y) + "\" text-anchor=\"" + anchor + "\">" + text +
           "</text>";
}

}  // namespace

std::string index_chart(const handicap::IndexHistory& history, ChartSize size) {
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
            return last > first ? left + (game - first) / (last - first) * (right - left) : (left + right) / 2;
        };
        const auto y = [&](double index) {
            return top > bottom ? lower - (index - bottom) / (top - bottom) * (lower - upper) : (upper + lower) / 2;
        };
        std::string line;
        for (const auto* p : points) {
            if (!line.empty()) line += ' ';
            line += coordinate(x(p->game_number)) + "," + coordinate(y(p->index));
        }
        if (points.size() == 1) line += " " + coordinate(x(first) + 0.1) + "," + coordinate(y(points.front()->index));
        svg += "<polyline fill=\"none\" stroke=\"currentColor\" stroke-width=\"" +
               std::string(size.labelled ? "2" : "1.5") +
               "\" stroke-linejoin=\"round\" stroke-linecap=\"round\" points=\"" + line + "\"/>";
        if (size.labelled) {
            svg += label(left - 6, y(top) + 4, "end", unaligned_signed_form(top));
            svg += label(left - 6, y(bottom) + 4, "end", unaligned_signed_form(bottom));
            svg += label(left, size.height - 4, "start", "game " + std::to_string(points.front()->game_number));
            svg += label(right, size.height - 4, "end", "game " + std::to_string(points.back()->game_number));
        }
    }
    return svg + "</svg>";
}

}  // namespace teeward::reports
