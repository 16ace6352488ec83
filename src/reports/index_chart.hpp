#pragma once
// A player's index after each of their games as an SVG line chart, for the
// standings page: the engine's own history, drawn without any script or font.
#include <string>

#include "handicap/index_history.hpp"

namespace teeward::reports {

struct ChartSize {
    int width;
    int height;
    bool labelled;  // the lowest and highest index and the game numbers written beside it
};

inline constexpr ChartSize small_chart{120, 28, false};
inline constexpr ChartSize large_chart{640, 240, true};

// An <svg> element: the index after each game that has one, oldest on the left, the
// highest at the top, a single one as a dot; its title says how many games and
// where the index went. A player without an index yet gets the title and no line.
std::string index_chart(const handicap::IndexHistory& history, ChartSize size);

// Whether the history holds an index to draw (the chart of one without is empty).
bool has_charted_index(const handicap::IndexHistory& history);

}  // namespace teeward::reports
