/*
 * Each byte converts on its own and none is invalid, since every byte value is a Latin-1
 * character.
 */
#include "text/latin1.hpp"

namespace teeward::text {

std::wstring latin1_to_wide(std::string_view bytes) {
    std::wstring out;
    out.reserve(bytes.size());
    // Through unsigned char first: where char is signed, 0xE9 would otherwise widen as a negative
    // number.
    for (const char c : bytes) out.push_back(static_cast<wchar_t>(static_cast<unsigned char>(c)));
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
            // 0xE9 gives 0xC3 here (its top two bits, 3), then 0xA9 (its low six, 0x29).
            out.push_back(static_cast<char>(0xC0 | (b >> 6)));
            out.push_back(static_cast<char>(0x80 | (b & 0x3F)));
        }
    }
    return out;
}

}  // namespace teeward::text
