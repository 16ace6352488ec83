/*
 * Converts between byte text and UTF-16 one code point at a time. The way in decodes with utf8_at
 * and takes a single byte as it is where no valid sequence starts; the way back joins surrogate
 * pairs and writes UTF-8. The two are not exact inverses: a stray byte E9 becomes U+00E9, which
 * returns as C3 A9.
 */
#include "platform/windows/wide_text.hpp"

#include <cstdint>

namespace teeward::platform::windows {

namespace {

// The code point of the well-formed UTF-8 sequence at text[at] (no overlong forms,
// no surrogates, nothing above U+10FFFF) and its length; length 0 when there is none.
std::pair<char32_t, std::size_t> utf8_at(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[at + i]); };
    // Needs at below text.size(): the lead byte is read before any length check.
    const std::uint8_t lead = byte(0);
    if (lead < 0x80) return {lead, 1};
    std::size_t length = 0;
    char32_t c = 0;
    char32_t least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, c = lead & 0x1Fu, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, c = lead & 0x0Fu, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, c = lead & 0x07u, least = 0x10000;
    } else {
        return {0, 0};
    }
    // Must come before the loop, which would otherwise read past a sequence cut short.
    if (at + length > text.size()) return {0, 0};
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0u) != 0x80u) return {0, 0};
        c = (c << 6) | (byte(i) & 0x3Fu);
    }
    // Overlong forms fall below least: E0 80 80 decodes to 0, under 0x800.
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return {0, 0};
    return {c, length};
}

void append_utf16(std::wstring& out, char32_t c) {
    if (c < 0x10000) {
        out.push_back(static_cast<wchar_t>(c));
        return;
    }
    // U+1F600 leaves 0xF600 here: the upper ten bits give D83D, the lower ten DE00.
    c -= 0x10000;
    out.push_back(static_cast<wchar_t>(0xD800 + (c >> 10)));
    out.push_back(static_cast<wchar_t>(0xDC00 + (c & 0x3FF)));
}

void append_utf8(std::string& out, char32_t c) {
    const auto put = [&](unsigned value) { out.push_back(static_cast<char>(value)); };
    if (c < 0x80) {
        put(c);
    } else if (c < 0x800) {
        put(0xC0 | (c >> 6)), put(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        put(0xE0 | (c >> 12)), put(0x80 | ((c >> 6) & 0x3F)), put(0x80 | (c & 0x3F));
    } else {
        put(0xF0 | (c >> 18)), put(0x80 | ((c >> 12) & 0x3F)), put(0x80 | ((c >> 6) & 0x3F)), put(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::wstring wide(std::string_view text) {
    std::wstring out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto [c, length] = utf8_at(text, at);
        if (length == 0) {
            // Only this byte is used up, so a valid sequence right after it is still found.
            // Without the unsigned cast a byte above 7F could be sign-extended into another
            // character.
            out.push_back(static_cast<wchar_t>(static_cast<std::uint8_t>(text[at])));
            ++at;
        } else {
            append_utf16(out, c);
            at += length;
        }
    }
    return out;
}

std::string narrow(std::wstring_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        char32_t c = static_cast<char16_t>(text[at]);
        const bool high = c >= 0xD800 && c <= 0xDBFF;
        if (high && at + 1 < text.size() && text[at + 1] >= 0xDC00 && text[at + 1] <= 0xDFFF) {
            // The increment also consumes the low half; D83D DE00 gives back U+1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<char16_t>(text[++at]) - 0xDC00);
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;  // a lone surrogate, which no UTF-8 can hold
        }
        append_utf8(out, c);
    }
    return out;
}

}  // namespace teeward::platform::windows
