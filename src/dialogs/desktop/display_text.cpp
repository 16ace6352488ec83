#include "dialogs/desktop/display_text.hpp"

#include <algorithm>

namespace teeward::dialogs::desktop {
namespace {

// The length of the valid UTF-8 sequence starting at text[i], or 0.
std::size_t utf8_sequence(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    unsigned int min = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        min = 0x10000;
    } else {
        return 0;
    }
    if (i + length > text.size()) return 0;
    unsigned int code = lead & (0x3F >> (length - 1));
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

void append_utf8(std::string& out, std::string_view text, std::size_t& i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
        out += static_cast<char>(c);
        ++i;
    } else if (const std::size_t n = utf8_sequence(text, i)) {
        out.append(text.substr(i, n));
        i += n;
    } else {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
        ++i;
    }
}

// to_utf8 with line breaks replaced by `line_break` and "@" doubled when asked.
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
            append_utf8(out, text, i);
        }
    }
    return out;
}

}  // namespace

std::string to_utf8(std::string_view text) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) append_utf8(out, text, i);
    return out;
}

std::string label_text(std::string_view text) { return convert(text, "\n", true); }
std::string caption_text(std::string_view text) { return convert(text, " ", true); }
std::string title_text(std::string_view text) { return convert(text, " ", false); }

int utf8_offset(std::string_view text, int offset) {
    const auto end = static_cast<std::size_t>(std::clamp(offset, 0, static_cast<int>(text.size())));
    return static_cast<int>(to_utf8(text.substr(0, end)).size());
}

}  // namespace teeward::dialogs::desktop
