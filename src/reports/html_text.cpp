#include "reports/html_text.hpp"

#include <algorithm>
#include <cstddef>

#include "dialogs/latin1.hpp"

namespace teeward::reports {

std::string html_text(std::string_view latin1) {
    const std::string utf8 = dialogs::latin1_to_utf8(latin1);
    const auto plain = [](unsigned char c) {
        return c >= 0x20 && c != 0x7f && c != 0xc2 && c != '&' && c != '<' && c != '>' && c != '"' && c != '\'';
    };
    if (std::ranges::all_of(utf8, plain)) return utf8;  // as a rule: nothing to escape
    std::string text;
    text.reserve(utf8.size() + 16);
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        const bool c1_control = c == 0xc2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) < 0xa0;
        if (c < 0x20 || c == 0x7f || c1_control) {
            text += "\xef\xbf\xbd";
            i += c1_control ? 1 : 0;
        } else if (c == '&') {
            text += "&amp;";
        } else if (c == '<') {
            text += "&lt;";
        } else if (c == '>') {
            text += "&gt;";
        } else if (c == '"') {
            text += "&quot;";
        } else if (c == '\'') {
            text += "&#39;";
        } else {
            text += utf8[i];
        }
    }
    return text;
}

}  // namespace teeward::reports
