#pragma once
// A list of report lines under its column heading (dialogs/column_heading.hpp) on the
// desktop: both in a fixed-width font, their columns spread over the list's width
// at one scale (dialogs/column_text.hpp), so that every column stands under its
// heading and a starred net moves nothing after it.
#include <string_view>

#include "dialogs/desktop/list_box.hpp"
#include "dialogs/desktop/static_text.hpp"

namespace teeward::dialogs::desktop {

void show_report(ListBox& list, const ListEntries& entries, StaticText& heading, std::string_view heading_text);

}  // namespace teeward::dialogs::desktop
