/*
 * Keeps a field's text as 32-bit characters, with a cursor and an anchor that are indices from 0
 * to the length. The range between the two is the selection, and equal indices mean there is none.
 * Typing, pasting and deleting all begin with or end in erase_selection, and cursor moves go
 * through move_to, which clamps. Bytes appear only at the edges, in set and bytes.
 */
#include "dialogs/edit_text.hpp"

#include <algorithm>

namespace teeward::dialogs {

void EditText::set(std::string_view bytes) {
    chars_.clear();
    // Without the cast, a byte from 0x80 up would be negative where char is signed and turn into a
    // huge character, which bytes() would give back as "?".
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
    // The order of the arguments does not matter: select(5, 2) in a text of 8 puts the cursor at 2
    // and the anchor at 5.
    cursor_ = std::min(first, last);
    anchor_ = std::max(first, last);
}

void EditText::place_cursor(int at) { move_to(at, false); }

void EditText::move_to(int at, bool extend) {
    cursor_ = std::clamp(at, 0, static_cast<int>(chars_.size()));
    if (!extend) anchor_ = cursor_;
}

// With nothing selected this erases no characters and leaves the cursor where it is, so callers
// need not check first.
void EditText::erase_selection() {
    const int start = selection_start();
    chars_.erase(static_cast<std::size_t>(start), static_cast<std::size_t>(selection_end() - start));
    cursor_ = anchor_ = start;
}

namespace {

bool word_character(char32_t c) {
    if (c >= U'0' && c <= U'9') return true;
    // Setting bit 0x20 folds capitals onto small letters: "Q" (0x51) becomes "q" (0x71).
    if ((c | 0x20) >= U'a' && (c | 0x20) <= U'z') return true;
    // Latin-1's letters, and every character past it
    return (c >= 0xC0 && c != 0xD7 && c != 0xF7) || c == U'_' || c == U'\'' || c == U'-';
}

}  // namespace

void EditText::select_word(int at) {
    const int length = static_cast<int>(chars_.size());
    at = std::clamp(at, 0, length);
    // A click after the last character of a word is on that word.
    if (at == length || (at > 0 && !word_character(chars_[static_cast<std::size_t>(at)]) &&
                         word_character(chars_[static_cast<std::size_t>(at - 1)]))) {
        // Only an empty text gets here with at 0. In "two words" a click at 3, on the blank, steps
        // back to 2 and selects 0 to 3.
        if (at == 0) return;
        --at;
    }
    if (!word_character(chars_[static_cast<std::size_t>(at)])) {
        select(at, at + 1);
        return;
    }
    int first = at, last = at + 1;
    while (first > 0 && word_character(chars_[static_cast<std::size_t>(first - 1)])) --first;
    while (last < length && word_character(chars_[static_cast<std::size_t>(last)])) ++last;
    select(first, last);
}

std::u32string EditText::selected() const {
    return chars_.substr(static_cast<std::size_t>(selection_start()),
                         static_cast<std::size_t>(selection_end() - selection_start()));
}

void EditText::paste(std::u32string_view text) {
    erase_selection();
    for (const char32_t c : text) {
        if (c == U'\r' || c == U'\n') break;
        if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0)) continue;
        chars_.insert(chars_.begin() + cursor_, c);
        cursor_ = anchor_ = cursor_ + 1;
    }
}

void EditText::type(char32_t c) {
    erase_selection();
    chars_.insert(chars_.begin() + cursor_, c);
    cursor_ = anchor_ = cursor_ + 1;
}

void EditText::backspace() {
    // Makes a selection of the one character before the cursor and lets erase_selection remove it;
    // at the start of the text nothing is erased.
    if (!has_selection() && cursor_ > 0) anchor_ = cursor_ - 1;
    erase_selection();
}

void EditText::delete_forward() {
    if (!has_selection() && cursor_ < static_cast<int>(chars_.size())) anchor_ = cursor_ + 1;
    erase_selection();
}

void EditText::left(bool extend) {
    // With 2 to 6 selected, Left goes to 2 and not to one before it.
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
