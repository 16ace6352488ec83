#pragma once
// Printed pages as PDF. The writer is a module of its own (teeward-pdf.so, on
// cairo), loaded only when a PDF is asked for, so that no other run of the program
// loads cairo; it defines one PdfModule named teeward_pdf_module (pdf/pdf_module.cpp).
#include <optional>
#include <string>
#include <string_view>

namespace teeward::platform {

// Changed whenever PdfModule changes, so that a module left from another build is
// refused instead of called.
inline constexpr int pdf_module_interface = 1;

enum class Paper { a4, letter };

struct PdfModule {
    int interface;        // pdf_module_interface of the module's build
    const char* version;  // the program version of the module's build
    // The paper of the system's setting: libpaper's (PAPERSIZE, /etc/papersize),
    // else the locale's (LC_PAPER).
    Paper (*system_paper)();
    // The pages of printed output (printed_pages.hpp) drawn on this paper, a page
    // for a page and a line for a line, as the bytes of a PDF file; false with the
    // reason in problem.
    bool (*draw)(std::string_view printed, Paper paper, std::string& pdf, std::string& problem);
};

inline constexpr std::string_view pdf_module_file = "teeward-pdf.so";

// The module, found beside the program or in the install's library folder relative
// to it; nullptr with the reason, one line for the user, in problem.
const PdfModule* load_pdf_module(std::string& problem);

// "a4" or "letter", in any case; nothing for any other name.
std::optional<Paper> paper_named(std::string_view name);

}  // namespace teeward::platform
