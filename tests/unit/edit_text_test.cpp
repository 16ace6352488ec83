// An edit field gives back the program's bytes: a text left as it was set comes back
// byte for byte, a typed one is read as Latin-1, a character without a byte is named.
#include "dialogs/edit_text.hpp"

#include <gtest/gtest.h>

#include <string>

#include "database/data_files.hpp"

namespace teeward::dialogs {
namespace {

TEST(EditText, HoldsEachByteAsItsLatin1Character) {
    EditText field;
    // The literal is split after \xE9 because a hex escape takes in each hex digit that follows,
    // and the "a" of "al" is one.
    field.set("Club de Montr\xE9" "al\t");
    EXPECT_EQ(field.characters(), U"Club de Montr\u00E9al\t");
}

TEST(EditText, AHeadingAcceptedUnchangedIsSavedByteForByte) {
    // Bytes from 0x80 up are mixed in on purpose: a detour through UTF-8 or a 7-bit filter would
    // change them.
    const std::string heading = "Golf \xE0 Z\xFCrich \xA9 1996 \xFF\x80";
    EditText field;
    field.set(heading);
    EXPECT_EQ(field.bytes(), heading);
    EXPECT_FALSE(field.character_without_byte());

    database::ScoreDatabase db;
    db.create_tables(1, 1);
    db.page_heading = field.bytes();
    const std::string name_file = database::name_file_text(db);
    // Searching with the line breaks on both sides proves that the heading is a whole line of the
    // name file, neither trimmed nor re-encoded on its way there.
    EXPECT_NE(name_file.find("\r\n" + heading + "\r\n"), std::string::npos);
}

TEST(EditText, ATextLeftAsItWasKeepsItsControlCharacters) {
    EditText field;
    field.set("a\tb\x85");
    EXPECT_EQ(field.bytes(), "a\tb\x85");
}

TEST(EditText, TypedCharactersAreTakenAsLatin1AndOneWithoutAByteIsNamed) {
    EditText field;
    field.set("");
    for (const char32_t c : std::u32string(U"Jos\u00E9 M\u00FCller")) field.type(c);
    EXPECT_EQ(field.bytes(), "Jos\xE9 M\xFCller");  // one byte each, never UTF-8
    EXPECT_FALSE(field.character_without_byte());
    field.set("Club ");
    // Typing right after set appends, so the cursor stands at the end with nothing selected. The
    // euro sign and U+0152 each become "?" in bytes(), while "5" and the blank pass through.
    for (const char32_t c : std::u32string(U"\u20AC5 \u0152")) field.type(c);
    EXPECT_EQ(field.bytes(), "Club ?5 ?");
    ASSERT_TRUE(field.character_without_byte());
    EXPECT_EQ(*field.character_without_byte(), U'\u20AC');  // the first of them
}

TEST(EditText, EditingKeysMoveTheCursorAndReplaceTheSelection) {
    // Each row starts with the whole text selected. A plain left or right only collapses that
    // selection to its start or end: after right, "1" lands at 4 and leaves the cursor at 5. With
    // true the move extends a selection instead: from 2, end(true) covers ".5", which "!" replaces
    // to give "70!".
    const struct {
        const char* offered;
        void (*edit)(EditText&);
        const char* result;
        int cursor;
    } cases[] = {
        {"70.5", [](EditText& f) { f.type('8'); }, "8", 1},
        {"70.5", [](EditText& f) { f.right(false); f.type('1'); }, "70.51", 5},
        {"70.5", [](EditText& f) { f.left(false); f.type('1'); }, "170.5", 1},
        {"70.5", [](EditText& f) { f.end(false); f.backspace(); f.backspace(); }, "70", 2},
        {"70.5", [](EditText& f) { f.home(false); f.delete_forward(); }, "0.5", 0},
        {"70.5", [](EditText& f) { f.backspace(); }, "", 0},
        {"70.5", [](EditText& f) { f.place_cursor(2); f.end(true); f.type('!'); }, "70!", 3},
        {"70.5", [](EditText& f) { f.place_cursor(2); f.left(true); f.left(true); f.delete_forward(); }, ".5", 0},
        {"", [](EditText& f) { f.backspace(); f.delete_forward(); f.left(false); }, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        EditText field;
        field.set(c.offered);
        field.select_all();
        c.edit(field);
        EXPECT_EQ(field.bytes(), c.result);
        EXPECT_EQ(field.cursor(), c.cursor);
    }
}

}  // namespace
// A double click selects the word it is on: letters (Latin-1's too), digits,
// hyphens and apostrophes; a blank or mark alone; after a word's last character, that word.
TEST(EditText, ADoubleClickSelectsTheWordThere) {
    // In the first text, 3 is the blank just after "Lee" and so still selects that word, while the
    // quote at 4 follows a blank and is selected alone. Position 3 in "end" is one past the last
    // character, which select_word must accept, as it must 0 in an empty text.
    const struct {
        const char* text;
        int at;
        std::u32string selected;
    } cases[] = {
        {"Lee \"Ace\", Jr.", 0, U"Lee"},     {"Lee \"Ace\", Jr.", 2, U"Lee"},
        {"Lee \"Ace\", Jr.", 3, U"Lee"},     {"Lee \"Ace\", Jr.", 6, U"Ace"},
        {"Lee \"Ace\", Jr.", 4, U"\""},      {"Jos\xE9" " N\xFA\xF1" "ez", 1, U"Jos\u00E9"},
        {"O'Brien-Smith 12/21/96", 3, U"O'Brien-Smith"}, {"O'Brien-Smith 12/21/96", 15, U"12"},
        {"end", 3, U"end"},                 {"", 0, U""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.at));
        EditText field;
        field.set(c.text);
        field.select_word(c.at);
        EXPECT_EQ(field.selected(), c.selected);
    }
}

TEST(EditText, APasteReplacesTheSelectionWithItsFirstLine) {
    // Unlike set, paste drops control characters such as the tab and U+0085. The euro sign stays
    // in characters(), since "?" appears only in bytes(). An empty paste still removes the
    // selection, leaving two blanks.
    const struct {
        std::u32string pasted;
        std::u32string result;
    } cases[] = {
        {U"70.5", U"slope 70.5 end"},
        {U"Ann\r\nBo", U"slope Ann end"},
        {U"a\tb\u0085c", U"slope abc end"},
        {U"Jos\u00E9 \u20AC", U"slope Jos\u00E9 \u20AC end"},
        {U"", U"slope  end"},
    };
    for (const auto& c : cases) {
        EditText field;
        field.set("slope XX end");
        // The end is exclusive: 6 and 7 are the two X's, and the blank at 8 stays.
        field.select(6, 8);
        field.paste(c.pasted);
        EXPECT_EQ(field.characters(), c.result);
        EXPECT_FALSE(field.has_selection());
    }
}

}  // namespace teeward::dialogs
