/*
 * Keeps a field's characters as 32-bit values with two positions, cursor and anchor, whose span is
 * the selection. Typing and deleting go through erase_selection, which empties that span and joins
 * both positions at its start; cursor keys go through move_to, which clamps. Both positions
 * therefore stay between 0 and the length, as the inserts and erases need.
 */
#include "dialogs/edit_text.hpp"

#include <algorithm>

namespace teeward::dialogs {

void EditText::set(std::string_view bytes) {
    chars_.clear();
    // Without the cast, a signed char such as 0xE9 would widen to a value above 0xFF and come back
    // from bytes() as "?".
    for (const char b : bytes) chars_.push_back(static_cast<unsigned char>(b));
    cursor_ = anchor_ = static_cast<int>(chars_.size());
}

std::string EditText::bytes() const {
    std::string out;
    out.reserve(chars_.size());
    for (const char32_t c : chars_) out.push_back(c <= 0xFF ? static_cast<char>(c) : '?');
    return out;
}

std::optional<char32_t> EditText::character_without_byte() const {
    const auto at = std::find_if(chars_.begin(), chars_.end(), [](char32_t c) { return c > 0xFF; });
    if (at == chars_.end()) return std::nullopt;
    return *at;
}

void EditText::select(int first, int last) {
    const int length = static_cast<int>(chars_.size());
    first = std::clamp(first, 0, length);
    last = std::clamp(last, 0, length);
    cursor_ = std::min(first, last);
    anchor_ = std::max(first, last);
}

void EditText::place_cursor(int at) { move_to(at, false); }

void EditText::move_to(int at, bool extend) {
    cursor_ = std::clamp(at, 0, static_cast<int>(chars_.size()));
    if (!extend) anchor_ = cursor_;
}

void EditText::erase_selection() {
    const int start = selection_start();
    chars_.erase(static_cast<std::size_t>(start), static_cast<std::size_t>(selection_end() - start));
    cursor_ = anchor_ = start;
}

void EditText::type(char32_t c) {
    erase_selection();
    chars_.insert(chars_.begin() + cursor_, c);
    cursor_ = anchor_ = cursor_ + 1;
}

void EditText::backspace() {
    // With nothing selected, the character before the cursor becomes the selection and is erased;
    // at position 0 the span stays empty and nothing happens.
    if (!has_selection() && cursor_ > 0) anchor_ = cursor_ - 1;
    erase_selection();
}

void EditText::delete_forward() {
    if (!has_selection() && cursor_ < static_cast<int>(chars_.size())) anchor_ = cursor_ + 1;
    erase_selection();
}

void EditText::left(bool extend) {
    // With characters 2 to 5 selected, Left goes to 2, not one before the cursor.
    if (has_selection() && !extend) {
        move_to(selection_start(), false);
        return;
    }
    move_to(cursor_ - 1, extend);
}

void EditText::right(bool extend) {
    if (has_selection() && !extend) {
        move_to(selection_end(), false);
        return;
    }
    move_to(cursor_ + 1, extend);
}

void EditText::home(bool extend) { move_to(0, extend); }
void EditText::end(bool extend) { move_to(static_cast<int>(chars_.size()), extend); }

}  // namespace teeward::dialogs
