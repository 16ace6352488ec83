/*
 * Escapes and converts text byte by byte, after a first look that lets plain text through in one
 * piece. html_text is append_html_text on an empty string.
 */
#include "reports/html_text.hpp"

#include <algorithm>

namespace teeward::reports {

std::string html_text(std::string_view latin1) {
    std::string text;
    append_html_text(text, latin1);
    return text;
}

void append_html_text(std::string& page, std::string_view latin1) {
    // Must refuse each character that the loop below rewrites; one escaped there but called plain
    // here would reach the page as it is.
    const auto plain = [](unsigned char c) {
        return c >= 0x20 && c < 0x7f && c != '&' && c != '<' && c != '>' && c != '"' && c != '\'';
    };
    if (std::ranges::all_of(latin1, plain, [](char c) { return static_cast<unsigned char>(c); })) {
        page += latin1;  // as a rule: nothing to escape or convert
        return;
    }
    for (const char byte : latin1) {
        const auto c = static_cast<unsigned char>(byte);
        if (c < 0x20 || (c >= 0x7f && c < 0xa0)) {
            page += "\xef\xbf\xbd";
        } else if (c == '&') {
            page += "&amp;";
        } else if (c == '<') {
            page += "&lt;";
        } else if (c == '>') {
            page += "&gt;";
        } else if (c == '"') {
            page += "&quot;";
        } else if (c == '\'') {
            page += "&#39;";
        } else if (c < 0x80) {
            page += byte;
        } else {  // a letter of Latin-1's upper half, two bytes in UTF-8
            // The top two bits go into the first byte, the low six into the second: 0xE9 becomes
            // 0xC3 0xA9.
            page += static_cast<char>(0xc0 | (c >> 6));
            page += static_cast<char>(0x80 | (c & 0x3f));
        }
    }
}

}  // namespace teeward::reports
