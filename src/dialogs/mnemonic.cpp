/*
 * Finds a caption's mnemonic and folds typed keys by the same function, so that the two can be
 * compared directly.
 */
#include "dialogs/mnemonic.hpp"

#include <algorithm>

namespace teeward::dialogs {

char32_t mnemonic_key(char32_t typed) {
    if (typed >= U'a' && typed <= U'z') return typed - U'a' + U'A';
    // Latin-1 letters: the small ones lie 32 above the capitals, except ÷ and ÿ.
    if (typed >= 0xE0 && typed <= 0xFE && typed != 0xF7) return typed - 0x20;
    return typed;
}

std::optional<char32_t> mnemonic_of(std::string_view caption) {
    // Stopping one short of the end means a last "&" marks nothing, and an empty caption has no
    // mnemonic.
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] == '&') {
            // Skips the pair: "A&&B&c" gives C.
            ++i;
            continue;
        }
        return mnemonic_key(static_cast<unsigned char>(caption[i + 1]));
    }
    return std::nullopt;
}

std::string without_ampersands(std::string_view caption) {
    std::string out(caption);
    std::erase(out, '&');
    return out;
}

}  // namespace teeward::dialogs
