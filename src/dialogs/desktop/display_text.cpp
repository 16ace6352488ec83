#include "dialogs/desktop/display_text.hpp"

#include <algorithm>

#include "dialogs/latin1.hpp"

namespace teeward::dialogs::desktop {
namespace {

// latin1_to_utf8 with line breaks replaced by `line_break` and "@" doubled when asked.
std::string convert(std::string_view text, std::string_view line_break, bool double_at) {
    std::string out;
    out.reserve(text.size() + 8);
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            out += line_break;
            i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
        } else if (c == '@' && double_at) {
            out += "@@";
            ++i;
        } else {
            out += latin1_to_utf8(text.substr(i++, 1));
        }
    }
    return out;
}

}  // namespace

std::string label_text(std::string_view text) { return convert(text, "\n", true); }
std::string caption_text(std::string_view text) { return convert(text, " ", true); }
std::string title_text(std::string_view text) { return convert(text, " ", false); }

int utf8_offset(std::string_view text, int offset) {
    const auto end = static_cast<std::size_t>(std::clamp(offset, 0, static_cast<int>(text.size())));
    return static_cast<int>(latin1_to_utf8(text.substr(0, end)).size());
}

}  // namespace teeward::dialogs::desktop
