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
    // The literal is split because a hex escape takes every hex digit that follows it: in one
    // piece, \xE9 would swallow the a of "al".
    field.set("Club de Montr\xE9" "al\t");
    EXPECT_EQ(field.characters(), U"Club de Montr\u00E9al\t");
}

TEST(EditText, AHeadingAcceptedUnchangedIsSavedByteForByte) {
    const std::string heading = "Golf \xE0 Z\xFCrich \xA9 1996 \xFF\x80";
    EditText field;
    field.set(heading);
    EXPECT_EQ(field.bytes(), heading);
    EXPECT_FALSE(field.character_without_byte());

    database::ScoreDatabase db;
    db.create_tables(1, 1);
    db.page_heading = field.bytes();
    // The heading must stand in the name file text as a whole line between two CRLFs, so a byte
    // lost or converted on its way from the field to the file makes the search fail.
    const std::string name_file = database::name_file_text(db);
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
    // Setting the field again starts a new text. The typed characters go in after the trailing
    // blank, and those above U+00FF come back as question marks: U+20AC, 5, a blank and U+0152
    // turn "Club " into "Club ?5 ?".
    field.set("Club ");
    for (const char32_t c : std::u32string(U"\u20AC5 \u0152")) field.type(c);
    EXPECT_EQ(field.bytes(), "Club ?5 ?");
    ASSERT_TRUE(field.character_without_byte());
    EXPECT_EQ(*field.character_without_byte(), U'\u20AC');  // the first of them
}

TEST(EditText, EditingKeysMoveTheCursorAndReplaceTheSelection) {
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
        // The edits start with the whole text selected. With 70.5, typing 8 therefore replaces
        // everything, while right(false) only drops the selection and leaves the cursor at 4, so
        // that a typed 1 gives 70.51 with the cursor at 5.
        field.select_all();
        c.edit(field);
        EXPECT_EQ(field.bytes(), c.result);
        EXPECT_EQ(field.cursor(), c.cursor);
    }
}

}  // namespace
}  // namespace teeward::dialogs
