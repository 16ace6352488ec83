#pragma once
// The columns of the program's report lines, laid out one character a cell (a
// terminal, a fixed-width font). The program pads its columns for a font whose
// blank is half as wide as a digit, so a column starts at the same place on every
// line when places are counted in half-digits: 1 for a blank and for the star that
// marks a lowest score (the program takes a blank off for it), 2 for any other. A
// line is cut into fields, runs of characters joined by single blanks; each field
// is placed at its place in half-digits times a scale, at least one blank after the
// field before it. Lines laid out with one scale keep their columns lined up.
#include <string>
#include <string_view>

namespace teeward::text {

// The line's width in half-digits.
int half_digits(std::string_view line);

struct ColumnScale {
    double cells_per_half_digit = 0.5;
    // Half-digits before the line's first character, on the common ruler the scale
    // applies to; the cells given for them are left out of the result.
    int lead_half_digits = 0;
    int lead_cells = 0;
};

// The line with its blanks set so that each field starts at
// round((lead_half_digits + place) * scale) - lead_cells.
std::string spread_columns(std::string_view line, const ColumnScale& scale);

}  // namespace teeward::text
