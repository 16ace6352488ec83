/*
 * Converts text between one-byte Latin-1 and wide or UTF-8 strings. Both ways back pass each
 * character through take, which writes one byte for it and remembers the first that has none.
 */
#include "dialogs/latin1.hpp"

#include "dialogs/program_text.hpp"

namespace teeward::dialogs {
namespace {

void take(Latin1Text& out, char32_t code) {
    if (code <= 0xFF) {
        out.bytes.push_back(static_cast<char>(code));
        return;
    }
    out.bytes.push_back('?');
    if (!out.without_byte) out.without_byte = code;
}

}  // namespace

std::wstring latin1_to_wide(std::string_view bytes) {
    std::wstring out;
    out.reserve(bytes.size());
    // Through unsigned char first: where char is signed, 0xE9 would otherwise widen to a negative
    // value, not to U+00E9.
    for (const char c : bytes) out.push_back(static_cast<wchar_t>(static_cast<unsigned char>(c)));
    return out;
}

Latin1Text latin1_from_wide(std::wstring_view text) {
    Latin1Text out;
    out.bytes.reserve(text.size());
    for (const wchar_t c : text) take(out, static_cast<char32_t>(c));
    return out;
}

std::string latin1_to_utf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            out.push_back(c);
        } else {
            // Two bytes reach every character up to U+00FF: 0xE9 becomes 0xC3 0xA9.
            out.push_back(static_cast<char>(0xC0 | (b >> 6)));
            out.push_back(static_cast<char>(0x80 | (b & 0x3F)));
        }
    }
    return out;
}

Latin1Text latin1_from_utf8(std::string_view utf8) {
    Latin1Text out;
    out.bytes.reserve(utf8.size());
    // The loop has no step of its own; next_character must move at forward.
    for (std::size_t at = 0; at < utf8.size();) take(out, next_character(utf8, at));
    return out;
}

}  // namespace teeward::dialogs
