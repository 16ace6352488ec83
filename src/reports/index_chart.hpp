#pragma once
// A player's index after each of their games as an SVG line chart, for the
// standings page: the engine's own history, drawn without any script or font.
#include <optional>
#include <span>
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
// With world_after (by game number - 1, in tenths), the world-rules index (estimate)
// after each game that has one is a second, dashed line on the same axes (a single
// one a ring), named in the title and, on a labelled chart, in a legend under it.
std::string index_chart(const handicap::IndexHistory& history, ChartSize size,
                        std::span<const std::optional<int>> world_after = {});

// Whether the history, or world_after, holds an index to draw (the chart of one
// without is empty).
bool has_charted_index(const handicap::IndexHistory& history, std::span<const std::optional<int>> world_after = {});

}  // namespace teeward::reports
