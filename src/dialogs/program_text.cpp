/*
 * Reads text in which UTF-8 and single Latin-1 bytes may be mixed. At each position a well-formed
 * UTF-8 sequence is taken whole; a byte that starts none stands for the character of its own
 * value. next_character and to_utf8 both decide through sequence_length, so they split a text at
 * the same places.
 */
#include "dialogs/program_text.hpp"

namespace teeward::dialogs {
namespace {

// The length of the well-formed UTF-8 sequence at text[at] and its character, or 0.
std::size_t sequence_length(std::string_view text, std::size_t at, char32_t& code) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[at + k]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    // 0xC0 and 0xC1 could only begin overlong forms of ASCII, and leads above 0xF4 lie past
    // U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        least = 0x10000;
    } else {
        return 0;
    }
    // Checked before the later bytes are read, as a sequence may be cut off by the end of the
    // text.
    if (text.size() - at < length) return 0;
    // The mask keeps the lead's payload: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4.
    code = lead & (0x3F >> (length - 1));
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(k) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(k) & 0x3F);
    }
    // Refuses overlong forms, such as E0 80 80 with code 0 below 0x800, and surrogates.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

// Appends the character at text[at] in UTF-8; at moves past it.
void append_as_utf8(std::string& out, std::string_view text, std::size_t& at) {
    char32_t code = 0;
    if (const std::size_t length = sequence_length(text, at, code)) {
        out.append(text.substr(at, length));
        at += length;
        return;
    }
    const auto b = static_cast<unsigned char>(text[at++]);  // U+0080..U+00FF
    out.push_back(static_cast<char>(0xC0 | (b >> 6)));
    out.push_back(static_cast<char>(0x80 | (b & 0x3F)));
}

}  // namespace

// at must be inside the text; it moves on by at least one byte, so a loop over the text ends.
char32_t next_character(std::string_view text, std::size_t& at) {
    char32_t code = 0;
    if (const std::size_t length = sequence_length(text, at, code)) {
        at += length;
        return code;
    }
    return static_cast<unsigned char>(text[at++]);
}

std::string to_utf8(std::string_view text) {
    std::string out;
    // A lower bound only: each lone Latin-1 byte grows to two.
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) append_as_utf8(out, text, at);
    return out;
}

}  // namespace teeward::dialogs
