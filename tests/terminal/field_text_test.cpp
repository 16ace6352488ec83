// An edit field of the terminal gives back the program's bytes: a text left as it
// was set comes back byte for byte, a typed one is read as Latin-1.
#include "dialogs/terminal/field_text.hpp"

#include <gtest/gtest.h>

#include <string>

#include "database/data_files.hpp"

namespace teeward::dialogs::terminal {
namespace {

TEST(FieldText, ShowsEachByteAsItsLatin1Character) {
    FieldText field;
    EXPECT_EQ(field.show("Club de Montr\xE9" "al"), L"Club de Montr\u00E9al");
    EXPECT_EQ(field.show("tab\there"), L"tab here");  // a control character is drawn as a blank
}

TEST(FieldText, AHeadingAcceptedUnchangedIsSavedByteForByte) {
    const std::string heading = "Golf \xE0 Z\xFCrich \xA9 1996 \xFF\x80";
    FieldText field;
    const std::wstring shown = field.show(heading);
    const Latin1Text taken = field.take(shown);
    EXPECT_EQ(taken.bytes, heading);
    EXPECT_FALSE(taken.without_byte);

    database::ScoreDatabase db;
    db.create_tables(1, 1);
    db.page_heading = taken.bytes;
    const std::string name_file = database::name_file_text(db);
    EXPECT_NE(name_file.find("\r\n" + heading + "\r\n"), std::string::npos);
}

TEST(FieldText, ATextLeftAsItWasKeepsEvenTheBytesShownAsBlanks) {
    FieldText field;
    EXPECT_EQ(field.take(field.show("a\tb\x85")).bytes, "a\tb\x85");
    // Changed, the field's blanks are blanks.
    EXPECT_EQ(field.take(L"a b z").bytes, "a b z");
}

TEST(FieldText, ATypedTextIsTakenAsLatin1) {
    FieldText field;
    field.show("");
    const Latin1Text typed = field.take(L"Jos\u00E9 M\u00FCller");
    EXPECT_EQ(typed.bytes, "Jos\xE9 M\xFCller");  // one byte each, never UTF-8
    EXPECT_FALSE(typed.without_byte);
}

TEST(FieldText, ATypedCharacterWithoutAByteIsNamed) {
    FieldText field;
    field.show("Club");
    const Latin1Text typed = field.take(L"Club \u20AC5 \u0152");
    EXPECT_EQ(typed.bytes, "Club ?5 ?");
    ASSERT_TRUE(typed.without_byte);
    EXPECT_EQ(*typed.without_byte, U'\u20AC');  // the first of them
}

}  // namespace
}  // namespace teeward::dialogs::terminal
