#include <gtest/gtest.h>

#include <string>

#include "dialogs/program_text.hpp"

namespace {

using namespace teeward;

// The transcript writes the program's bytes this way: well-formed UTF-8 as it is,
// any other byte as the character of the same code.
TEST(ProgramText, KeepsValidUtf8AndReadsOtherBytesAsLatin1Characters) {
    const struct {
        std::string bytes, text;
    } cases[] = {
        {"Plain text", "Plain text"},
        {"\xE9t\xE9", "\xC3\xA9t\xC3\xA9"},                   // lone Latin-1 bytes
        {"\xC3\xA9", "\xC3\xA9"},                             // already UTF-8
        {"ab\xC3", "ab\xC3\x83"},                             // sequence cut off at the end
        {"\xC0\xAF", "\xC3\x80\xC2\xAF"},                     // overlong form
        {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xC2\x80"},         // surrogate
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},             // four bytes, valid
        {"\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xC2\x80\xC2\x80"},  // above U+10FFFF
        {"\xE2\x82", "\xC3\xA2\xC2\x82"},                     // three-byte lead, two bytes
        {"\xE2\x82\xAC", "\xE2\x82\xAC"},                     // euro sign
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& c : cases) EXPECT_EQ(dialogs::to_utf8(c.bytes), c.text) << c.bytes;
}

TEST(ProgramText, NextCharacterStepsOverWholeSequencesOnly) {
    const std::string text = "J\xC3\xA9\xE9\xF0\x9F\x98\x80";
    std::size_t at = 0;
    EXPECT_EQ(dialogs::next_character(text, at), U'J');
    EXPECT_EQ(dialogs::next_character(text, at), U'\u00E9');  // two bytes of UTF-8
    EXPECT_EQ(at, 3u);
    EXPECT_EQ(dialogs::next_character(text, at), U'\u00E9');  // one single byte
    EXPECT_EQ(dialogs::next_character(text, at), U'\U0001F600');
    EXPECT_EQ(at, text.size());
}

}  // namespace
