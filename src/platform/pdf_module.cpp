/*
 * Loads the PDF writer module on request and matches paper names to Paper values.
 */
#include "platform/pdf_module.hpp"

#include <algorithm>
#include <cctype>

#include "platform/shared_module.hpp"

namespace teeward::platform {

const PdfModule* load_pdf_module(std::string& problem) {
    // Tested before loading, so that a build without the writer reports that reason and not a
    // missing module.
    if (!TEEWARD_HAVE_PDF) {
        problem = "the PDF writer is not built in: this build was configured with TEEWARD_PDF=OFF";
        return nullptr;
    }
    return load_module<PdfModule>(pdf_module_file, "the PDF writer", "teeward_pdf_module", pdf_module_interface,
                                  problem);
}

std::optional<Paper> paper_named(std::string_view name) {
    std::string lower(name);
    // Taken as unsigned char because tolower is undefined for negative values other than EOF.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "a4") return Paper::a4;
    if (lower == "letter") return Paper::letter;
    // The whole name must match: "A4" gives a4, "a4 " nothing.
    return std::nullopt;
}

}  // namespace teeward::platform
