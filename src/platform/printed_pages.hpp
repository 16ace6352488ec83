#pragma once
// The pages of printed output as a printer feeds them: lines ended by CR LF, a form
// feed (byte 12) ending each page, the line end after a form feed being the form
// feed's own. Drawing the pages anywhere else (a PDF) starts from these.
#include <string_view>
#include <vector>

namespace teeward::platform {

using PrintedPage = std::vector<std::string_view>;  // its lines, without their ends

// The pages of one or more jobs one after another; text after the last form feed is
// a last page of its own. The views point into bytes.
std::vector<PrintedPage> printed_pages(std::string_view bytes);

}  // namespace teeward::platform
