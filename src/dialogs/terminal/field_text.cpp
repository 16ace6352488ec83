/*
 * Compares contents instead of tracking edits: a text changed and then typed back to what show
 * returned still yields the program's bytes.
 */
#include "dialogs/terminal/field_text.hpp"

#include "dialogs/terminal/display_text.hpp"

namespace teeward::dialogs::terminal {

std::wstring FieldText::show(std::string_view program_text) {
    program_text_ = program_text;
    shown_ = printable(latin1_to_wide(program_text));
    return shown_;
}

Latin1Text FieldText::take(std::wstring_view content) const {
    if (content == shown_) return {program_text_, std::nullopt};
    return latin1_from_wide(content);
}

}  // namespace teeward::dialogs::terminal
