#include "platform/printed_pages.hpp"

namespace teeward::platform {
namespace {

// The lines of one page's bytes, each ended by CR LF; a last line without an end
// is a line too.
PrintedPage page_lines(std::string_view bytes) {
    PrintedPage lines;
    while (!bytes.empty()) {
        const auto end = bytes.find("\r\n");
        lines.push_back(bytes.substr(0, end));
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 2);
    }
    return lines;
}

}  // namespace

std::vector<PrintedPage> printed_pages(std::string_view bytes) {
    std::vector<PrintedPage> pages;
    bool after_form_feed = false;
    while (!bytes.empty()) {
        const auto form_feed = bytes.find('\f');
        std::string_view page = bytes.substr(0, form_feed);
        if (after_form_feed && page.starts_with("\r\n")) page.remove_prefix(2);
        if (form_feed != std::string_view::npos || !page.empty()) pages.push_back(page_lines(page));
        if (form_feed == std::string_view::npos) break;
        bytes.remove_prefix(form_feed + 1);
        after_form_feed = true;
    }
    return pages;
}

}  // namespace teeward::platform
