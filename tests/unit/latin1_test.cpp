// The program's bytes as Latin-1 characters, to and from the toolkits' texts.
#include "text/latin1.hpp"

#include <gtest/gtest.h>

#include <string>

#include "dialogs/edit_text.hpp"
#include "dialogs/program_text.hpp"

namespace {

using namespace teeward::dialogs;
namespace text = teeward::text;

// Bytes are turned into wide or UTF-8 text, typed into an edit field one character at a time, and
// compared with the bytes the field then holds. For the 256 byte values the way there and back
// must change nothing. Characters above U+00FF become "?", and the field remembers the first of
// them.
std::string every_byte() {
    std::string bytes;
    for (int b = 0; b < 256; ++b) bytes.push_back(static_cast<char>(b));
    return bytes;
}

TEST(Latin1, EveryByteIsTheCharacterOfItsCode) {
    const std::wstring wide = text::latin1_to_wide(every_byte());
    ASSERT_EQ(wide.size(), 256u);
    for (int b = 0; b < 256; ++b) EXPECT_EQ(static_cast<int>(wide[static_cast<std::size_t>(b)]), b);
    EXPECT_EQ(text::latin1_to_utf8("Jos\xE9"), "Jos\xC3\xA9");
    EXPECT_EQ(text::latin1_to_utf8("\xC3\xA9"), "\xC3\x83\xC2\xA9");  // two bytes, two characters
}

// What a toolkit gives back, as characters into an edit field of the dialog model.
EditText typed_wide(std::wstring_view text) {
    EditText field;
    for (const wchar_t c : text) field.type(static_cast<char32_t>(c));
    return field;
}
EditText typed_utf8(std::string_view text) {
    EditText field;
    // The loop has no step of its own: next_character has to move the position past what it read,
    // by one byte or several, or the loop would not end.
    for (std::size_t at = 0; at < text.size();) field.type(next_character(text, at));
    return field;
}

TEST(Latin1, EveryByteComesBackUnchangedFromWideCharactersAndFromUtf8) {
    const std::string bytes = every_byte();
    const EditText from_wide = typed_wide(text::latin1_to_wide(bytes));
    EXPECT_EQ(from_wide.bytes(), bytes);
    EXPECT_FALSE(from_wide.character_without_byte());
    const EditText from_utf8 = typed_utf8(text::latin1_to_utf8(bytes));
    EXPECT_EQ(from_utf8.bytes(), bytes);
    EXPECT_FALSE(from_utf8.character_without_byte());
}

// Each text is typed both as wide characters and as UTF-8, and both must agree. In the second case
// three characters turn into "?", but only the first, U+0152, is reported.
TEST(Latin1, ACharacterBeyondU00FFHasNoByteAndTheFirstIsNamed) {
    const struct {
        std::wstring wide;
        std::string utf8, bytes;
        char32_t first;
    } cases[] = {
        {L"5 \u20AC", "5 \xE2\x82\xAC", "5 ?", U'\u20AC'},
        {L"\u0152uvre \u2013 \u0100", "\xC5\x92uvre \xE2\x80\x93 \xC4\x80", "?uvre ? ?", U'\u0152'},
        {L"\u0100", "\xC4\x80", "?", U'\u0100'},  // the first code without a byte
        {std::wstring(1, static_cast<wchar_t>(0x1F3CC)), "\xF0\x9F\x8F\x8C", "?", U'\U0001F3CC'},
    };
    for (const auto& c : cases) {
        const EditText wide = typed_wide(c.wide);
        EXPECT_EQ(wide.bytes(), c.bytes);
        EXPECT_EQ(wide.character_without_byte(), c.first);
        const EditText utf8 = typed_utf8(c.utf8);
        EXPECT_EQ(utf8.bytes(), c.bytes);
        EXPECT_EQ(utf8.character_without_byte(), c.first);
    }
}

TEST(Latin1, BytesThatAreNoUtf8AreTheirOwnCharacters) {
    // The E9 is followed by a blank and the C3 by the end of the text, so neither begins a whole
    // UTF-8 sequence. Each is then taken as the character of its own code, which has a byte.
    const EditText text = typed_utf8("caf\xE9 \xC3");
    EXPECT_EQ(text.bytes(), "caf\xE9 \xC3");
    EXPECT_FALSE(text.character_without_byte());
}

}  // namespace
