// How the desktop shows the program's texts and takes what is typed and pressed.
#include <FL/Enumerations.H>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/desktop/desktop_keys.hpp"
#include "dialogs/desktop/display_text.hpp"
#include "dialogs/edit_text.hpp"

namespace {

using namespace teeward::dialogs::desktop;

// Three kinds of text follow three rules. A label turns a carriage return into a line feed and
// doubles "@"; a caption turns it into a space and doubles "@"; a title turns it into a space and
// leaves "@" single.
TEST(DesktopText, LabelsBreakLinesAtCarriageReturnsAndKeepAtSignsAndAmpersands) {
    EXPECT_EQ(label_text("Player: Tom & Jerry\rWhat is your score for this game? "),
              "Player: Tom & Jerry\nWhat is your score for this game? ");
    // A carriage return with its line feed counts as one break, not two.
    EXPECT_EQ(label_text("one\r\ntwo\rthree"), "one\ntwo\nthree");
    // The toolkit reads "@name" as a symbol; doubled, it draws the "@".
    EXPECT_EQ(label_text("@home a@b"), "@@home a@@b");
    EXPECT_EQ(caption_text("E&xit program"), "E&xit program");
    EXPECT_EQ(caption_text("a\rb@"), "a b@@");
    EXPECT_EQ(title_text("Game data for A@B\rX"), "Game data for A@B X");
}

TEST(DesktopText, TextsAreShownAsTheirLatin1Characters) {
    // The literals are split after \xE9 because the "a" that follows is a hex digit and would be
    // read as part of the escape. Byte E9 becomes the two bytes C3 A9 in UTF-8.
    EXPECT_EQ(label_text("Montr\xE9" "al\rZ\xFCrich"), "Montr\xC3\xA9" "al\nZ\xC3\xBCrich");
    // Two bytes are two characters, even where they would spell a UTF-8 sequence.
    EXPECT_EQ(title_text("\xC3\xA9"), "\xC3\x83\xC2\xA9");
}

TEST(DesktopText, AnEditFieldShowsItsBytesAndGivesThemBackUnchanged) {
    // Includes 80 and FF, the two ends of the upper half of the byte range.
    const std::string heading = "Golf \xE0 Z\xFCrich \xA9 1996 \xFF\x80";
    teeward::dialogs::EditText field;
    field.set(heading);
    EXPECT_EQ(field_utf8(field.characters()), "Golf \xC3\xA0 Z\xC3\xBCrich \xC2\xA9 1996 \xC3\xBF\xC2\x80");
    EXPECT_EQ(field.bytes(), heading);  // accepted unchanged: the same bytes
    EXPECT_FALSE(field.character_without_byte());
}

TEST(DesktopText, ATypedTextIsTakenAsLatin1AndACharacterWithoutAByteIsNamed) {
    teeward::dialogs::EditText field;
    // Sends the text through model_keys as a key stroke with text and no key code, then types each
    // resulting character into the field.
    const auto type = [&](const char* utf8) {
        for (const auto& key : model_keys({.text = utf8})) field.type(key.character);
    };
    type("Jos\xC3\xA9");  // typed: UTF-8 from the toolkit
    EXPECT_EQ(field.bytes(), "Jos\xE9");
    // Empties the field, so the next check sees only the second text.
    field.set("");
    type("5 \xE2\x82\xAC");  // the euro sign has no byte in Latin-1
    EXPECT_EQ(field.bytes(), "5 ?");
    // Stops the test here if there is no value, since the next line dereferences it.
    ASSERT_TRUE(field.character_without_byte());
    EXPECT_EQ(*field.character_without_byte(), U'\u20AC');
    EXPECT_EQ(field_utf8(field.characters()), "5 \xE2\x82\xAC");
}

TEST(DesktopText, FieldOffsetsCountCharactersNotBytes) {
    // Six characters in nine bytes: three of one byte, the accented letter of two, a space of one
    // and the euro sign of three.
    const std::u32string text = U"Jos\u00E9 \u20AC";
    // The first four characters take 3 + 2 = 5 bytes.
    EXPECT_EQ(field_offset(text, 4), 5);
    EXPECT_EQ(field_offset(text, 6), 9);
    // An index outside the text is clamped to its nearest end, here 9 and below 0.
    EXPECT_EQ(field_offset(text, 99), 9);
    EXPECT_EQ(field_offset(text, -1), 0);
    // The way back, from a byte offset to a character index: offset 5 lies just after the fourth
    // character.
    EXPECT_EQ(field_index(field_utf8(text), 5), 4);
    EXPECT_EQ(field_index(field_utf8(text), 9), 6);
}

TEST(DesktopKeys, EachKeyBecomesTheModelsKey) {
    using teeward::dialogs::Key;
    using teeward::dialogs::KeyName;
    const struct {
        KeyStroke stroke;
        // An empty list means that the stroke gives the model nothing, as for Shift alone or for
        // Ctrl+C, even though the latter carries text.
        std::vector<Key> keys;
    } cases[] = {
        {{.key = FL_Enter}, {Key::named(KeyName::enter)}},
        {{.key = FL_KP_Enter}, {Key::named(KeyName::enter)}},
        {{.key = FL_Escape}, {Key::named(KeyName::escape)}},
        {{.key = FL_Tab}, {Key::named(KeyName::tab)}},
        {{.key = FL_Tab, .shift = true}, {Key::named(KeyName::back_tab)}},
        {{.key = FL_Page_Down}, {Key::named(KeyName::page_down)}},
        {{.key = FL_Home}, {Key::named(KeyName::home)}},
        {{.key = FL_End, .shift = true}, {Key::named(KeyName::end, true)}},
        {{.key = FL_BackSpace}, {Key::named(KeyName::backspace)}},
        {{.key = 'c', .text = "c"}, {Key::typed('c')}},
        {{.key = 'c', .alt = true}, {Key::typed('c', true)}},
        {{.key = 'c', .text = "\x03", .ctrl = true}, {}},
        {{.key = FL_Shift_L}, {}},
        {{.key = ' ', .text = " "}, {Key::typed(' ')}},
    };
    for (const auto& c : cases) {
        // Names the key code of the failing case. Several cases share the code of "c", so the code
        // alone does not always tell which one failed.
        SCOPED_TRACE(c.stroke.key);
        const auto got = model_keys(c.stroke);
        // Must stop the test on a mismatch, because the loop below indexes both lists by the size
        // of one.
        ASSERT_EQ(got.size(), c.keys.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].name, c.keys[i].name);
            EXPECT_EQ(got[i].character, c.keys[i].character);
            EXPECT_EQ(got[i].alt, c.keys[i].alt);
            EXPECT_EQ(got[i].shift, c.keys[i].shift);
        }
    }
}

}  // namespace
