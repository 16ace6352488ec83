/*
 * Looks for the first byte that is a control character and words the refusal.
 */
#include "dialogs/storable_text.hpp"

namespace teeward::dialogs {

std::optional<char32_t> first_control_character(std::string_view text) {
    for (const char c : text) {
        // Where char is signed, 0xE9 would be negative and pass for a control character.
        const auto b = static_cast<unsigned char>(c);
        if (b < 32 || b == 127) return b;
    }
    return std::nullopt;
}

std::string unstorable_character_message(char32_t code) {
    return "The character with code " + std::to_string(static_cast<unsigned long>(code)) +
           " cannot be stored. Type the answer again.";
}

}  // namespace teeward::dialogs
