// The printer of this machine.
#include "platform/printer.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/printers.hpp"

namespace teeward::platform {
namespace {

// A name ending in ".pdf", in any case.
bool pdf_file_name(std::string_view name) {
    constexpr std::string_view pdf = ".pdf";
    // The name must be longer than the suffix, so a file called just ".pdf" does not count; this
    // test also keeps the subtraction from wrapping below zero on a shorter name.
    return name.size() > pdf.size() &&
           std::ranges::equal(name.substr(name.size() - pdf.size()), pdf,
                              [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

}  // namespace

std::string spooler_reason(std::string_view messages, std::string_view fallback) {
    constexpr std::size_t longest = 200;
    std::string reason;
    for (const char c : messages) {
        const auto byte = static_cast<unsigned char>(c);
        const char shown = byte < 32 || byte == 127 ? ' ' : byte > 127 ? '?' : c;
        // Dropped before the length is tested, so skipped blanks use up none of the 200:
        // "a\r\n\r\nb" becomes "a b".
        if (shown == ' ' && (reason.empty() || reason.back() == ' ')) continue;
        if (reason.size() == longest) break;
        reason += shown;
    }
    while (!reason.empty() && reason.back() == ' ') reason.pop_back();
    return reason.empty() ? std::string(fallback) : reason;
}

std::unique_ptr<Printer> make_system_printer() {
    // A variable set to nothing counts as unset and leads on to the spooler.
    if (const char* file = std::getenv("TEEWARD_PRINTER"); file != nullptr && *file != '\0') {
        return pdf_file_name(file) ? make_pdf_printer(file) : make_file_printer(file);
    }
    const char* queue = std::getenv("TEEWARD_PRINTER_QUEUE");
    return make_spooler_printer(queue != nullptr ? queue : "");
}

}  // namespace teeward::platform
