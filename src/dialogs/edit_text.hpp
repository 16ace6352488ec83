#pragma once
// The text of an edit field (alone or in a combo box) as the user edits it: its
// characters, the cursor and the selected range between the cursor and the anchor.
// The program's texts hold one byte a character, read as Latin-1 (dialogs/latin1.hpp):
// a text the program sets comes back byte for byte, and a typed character that has
// no byte is given back as "?" and named, so that the question can refuse it.
#include <optional>
#include <string>
#include <string_view>

namespace teeward::dialogs {

class EditText {
public:
    // The program's bytes; the cursor goes to the end, nothing selected.
    void set(std::string_view bytes);
    std::string bytes() const;
    std::optional<char32_t> character_without_byte() const;

    const std::u32string& characters() const { return chars_; }
    int cursor() const { return cursor_; }
    int anchor() const { return anchor_; }
    int selection_start() const { return cursor_ < anchor_ ? cursor_ : anchor_; }
    int selection_end() const { return cursor_ < anchor_ ? anchor_ : cursor_; }
    bool has_selection() const { return cursor_ != anchor_; }

    // Selects characters first to last (clamped). The cursor stands at first, so
    // that a long selected answer is shown from its start.
    void select(int first, int last);
    void select_all() { select(0, static_cast<int>(chars_.size())); }
    void place_cursor(int at);  // drops the selection
    // The word around character at (letters, digits and the like, up to a blank or a
    // mark); a blank or mark there is selected alone.
    void select_word(int at);
    std::u32string selected() const;
    void erase_selected() { erase_selection(); }

    // Typing replaces the selection; so does pasting, which types the characters
    // up to the first line end and drops control characters.
    void type(char32_t c);
    void paste(std::u32string_view text);
    void backspace();
    void delete_forward();
    // Left, Right, Home and End; with extend the anchor stays where it is. Without
    // it, Left and Right first collapse a selection to its start or end.
    void left(bool extend);
    void right(bool extend);
    void home(bool extend);
    void end(bool extend);

private:
    void move_to(int at, bool extend);
    void erase_selection();

    std::u32string chars_;
    int cursor_ = 0;
    int anchor_ = 0;
};

}  // namespace teeward::dialogs
