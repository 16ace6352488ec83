/*
 * Copies a byte string to UTF-8 in a single pass: where a well-formed sequence starts it is taken
 * whole, elsewhere one byte is re-encoded and the scan resumes at the byte after it.
 */
#include "dialogs/script/transcript_text.hpp"

#include <cstddef>

namespace teeward::dialogs {

namespace {

bool continuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// Length of the well-formed UTF-8 sequence starting at `at` (no overlong forms,
// no surrogates, nothing above U+10FFFF), or 0 when none starts there.
std::size_t sequence_length(std::string_view s, std::size_t at) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[at + i]); };
    const unsigned char lead = byte(0);
    const std::size_t left = s.size() - at;
    if (lead < 0x80) return 1;
    // Lead bytes C0 and C1 could only start overlong forms, so the range begins at C2. The length
    // is tested first, which keeps byte(1) from reading past the end.
    if (lead >= 0xC2 && lead <= 0xDF) return left >= 2 && continuation(byte(1)) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (left < 3 || !continuation(byte(1)) || !continuation(byte(2))) return 0;
        if (lead == 0xE0 && byte(1) < 0xA0) return 0;  // overlong
        if (lead == 0xED && byte(1) >= 0xA0) return 0;  // surrogate
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (left < 4 || !continuation(byte(1)) || !continuation(byte(2)) ||
            !continuation(byte(3)))
            return 0;
        if (lead == 0xF0 && byte(1) < 0x90) return 0;  // overlong
        if (lead == 0xF4 && byte(1) >= 0x90) return 0;  // above U+10FFFF
        return 4;
    }
    return 0;
}

}  // namespace

std::string transcript_text(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        if (const std::size_t n = sequence_length(bytes, i)) {
            out.append(bytes.substr(i, n));
            i += n;
        } else {
            // U+0080..U+00FF in UTF-8.
            const unsigned char b = static_cast<unsigned char>(bytes[i++]);
            // Only bytes from 0x80 up get here, so two output bytes are enough: a lone 0xE9
            // becomes 0xC3 0xA9.
            out.push_back(static_cast<char>(0xC0 | (b >> 6)));
            out.push_back(static_cast<char>(0x80 | (b & 0x3F)));
        }
    }
    return out;
}

}  // namespace teeward::dialogs
