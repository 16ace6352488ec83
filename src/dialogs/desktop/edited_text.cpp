/*
 * Pairs the program's bytes with their displayed form: while the field still shows exactly what
 * set produced, get returns the original bytes.
 */
#include "dialogs/desktop/edited_text.hpp"

#include "dialogs/desktop/display_text.hpp"

namespace teeward::dialogs::desktop {

const std::string& EditedText::set(std::string_view program_text) {
    program_text_ = program_text;
    shown_text_ = to_utf8(program_text);
    return shown_text_;
}

std::string EditedText::get(std::string_view shown) const {
    return shown == shown_text_ ? program_text_ : std::string(shown);
}

}  // namespace teeward::dialogs::desktop
