#include "dialogs/desktop/report_columns.hpp"

#include <algorithm>

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include "text/column_text.hpp"
#include "dialogs/desktop/display_text.hpp"
#include "text/latin1.hpp"

namespace teeward::dialogs::desktop {
namespace {

constexpr Fl_Font fixed_font = FL_COURIER;
// The browser's text starts a few pixels inside its box.
constexpr int text_margin = 3;

}  // namespace

void show_report(ListBox& list, const ListEntries& entries, StaticText& heading, std::string_view heading_text) {
    list.textfont(fixed_font);
    heading.labelfont(fixed_font);
    fl_font(fixed_font, list.textsize());
    const double cell = std::max(fl_width("0"), 1.0);
    const double list_cells = (list.w() - Fl::box_dw(list.box()) - Fl::scrollbar_size() - text_margin) / cell;
    const double heading_cells = heading.w() / cell;
    int widest = 0;
    for (const auto& entry : entries.all()) widest = std::max(widest, text::half_digits(entry));
    // The heading's leading blanks stand for the list's border and margin: four
    // half-digits of the ruler both share, two cells of the heading's.
    double scale = list_cells / (widest + 4);
    if (const int h = text::half_digits(heading_text); h > 0) scale = std::min(scale, heading_cells / h);
    std::vector<std::string> lines;
    for (const auto& entry : entries.all()) lines.push_back(text::latin1_to_utf8(text::spread_columns(entry, {scale, 4, 0})));
    list.show_list(entries, std::move(lines));
    const std::string head = label_text(text::spread_columns(heading_text, {scale, 0, 0}));
    if (heading.label() == nullptr || head != heading.label()) {
        heading.copy_label(head.c_str());
        heading.redraw();
    }
}

}  // namespace teeward::dialogs::desktop
