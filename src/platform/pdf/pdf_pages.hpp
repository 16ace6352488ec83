#pragma once
// Printed pages drawn as PDF with cairo.
#include <string>
#include <string_view>

#include "platform/pdf_module.hpp"

namespace teeward::platform {

// Each printed page on a sheet of paper, its lines in a monospaced font at the
// columns they are printed at, the first line (the page heading) in bold and the
// page number in the footer. A page with more lines or wider lines than a sheet
// holds at the usual size is drawn smaller, so that it stays one sheet. The PDF's
// bytes go to pdf; false with the reason in problem.
bool draw_pdf(std::string_view printed, Paper paper, std::string& pdf, std::string& problem);

}  // namespace teeward::platform
