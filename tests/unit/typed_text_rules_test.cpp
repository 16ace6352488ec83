// What a typed answer may hold to be stored and read back: the characters of every
// text answer, the forms of a game date, the paths of the data directory and the
// console prompt.
#include <gtest/gtest.h>

#include <string>

#include "database/date_text.hpp"
#include "database/item_text.hpp"
#include "dialogs/storable_text.hpp"
#include "shell/typed_path.hpp"

namespace {

using namespace teeward;

TEST(StorableText, ControlCharactersAreRefusedAndEveryOtherByteIsStored) {
    for (int b = 0; b < 256; ++b) {
        // The byte is added with an explicit length, so the zero byte stays in the text and does
        // not end it.
        const std::string text = "Ann" + std::string(1, static_cast<char>(b)) + "e";
        const bool control = b < 32 || b == 127;
        EXPECT_EQ(dialogs::first_control_character(text).has_value(), control) << b;
        if (control) {
            EXPECT_EQ(*dialogs::first_control_character(text), static_cast<char32_t>(b));
        }
    }
    // The literal is split because "b" is a hex digit and would otherwise become part of the
    // escape.
    EXPECT_EQ(dialogs::first_control_character("a\x1A" "b\r"), U'\x1A');  // the first one
    EXPECT_FALSE(dialogs::first_control_character(""));
}

// The code is written in decimal, so 0x20AC appears as 8364; it is a whole character's code and
// may be larger than one byte.
TEST(StorableText, TheMessageNamesTheCharacterByItsCode) {
    EXPECT_EQ(dialogs::unstorable_character_message(13),
              "The character with code 13 cannot be stored. Type the answer again.");
    EXPECT_EQ(dialogs::unstorable_character_message(0x20AC),
              "The character with code 8364 cannot be stored. Type the answer again.");
}

TEST(ItemText, ABlankOrAQuoteInFrontAndACommaAnywhereAreNotReadBack) {
    using database::ItemTextFault;
    // Only the first character matters for blanks and quotes, while a comma counts at any place,
    // even the last. A closing quote does not make up for the opening one.
    const struct {
        const char* text;
        ItemTextFault fault;
    } cases[] = {
        {"12/21/96", ItemTextFault::none},
        {"", ItemTextFault::none},
        {"12/21/96 \"late\"", ItemTextFault::none},  // a quote after the start is kept
        {" 12/21/96", ItemTextFault::leading_blank},
        {"\"12/21/96", ItemTextFault::leading_quote},
        {"\"12/21/96\"", ItemTextFault::leading_quote},
        {"12/21,96", ItemTextFault::comma},
        {"12/21/96,", ItemTextFault::comma},
    };
    for (const auto& c : cases) EXPECT_EQ(database::item_text_fault(c.text), c.fault) << c.text;
}

TEST(DateText, EveryDateQuestionRefusesWhatTheScoreFileWouldNotGiveBack) {
    // An empty refusal means the date is accepted. "12-21-96 am" passes, so this check is about
    // characters the file can carry, not about the form of a calendar date.
    const struct {
        const char* answer;
        const char* refusal;
    } cases[] = {
        {"12/21/96", ""},
        {"1/5/1996", ""},
        {"12-21-96 am", ""},
        {"\"12/21/96", "A date cannot begin with a quotation mark."},
        {"12/21/96,", "A date cannot hold a comma."},
        {"12,21,96", "A date cannot hold a comma."},
        {" 12/21/96", "A date cannot begin with a blank."},
    };
    for (const auto& c : cases) EXPECT_EQ(database::date_refusal(c.answer), c.refusal) << c.answer;
}

// The depth below the start decides, step by step. DATA\..\CLUB goes 1, 0, 1 and is accepted;
// DATA\..\..\CLUB goes 1, 0, -1 and is refused, although it ends at depth 0 again. "." leaves the
// depth as it is.
TEST(TypedPath, RelativeRootedAndDriveLetterPathsStayBelowWhereTheyStart) {
    // This refusal is for paths that begin with "/". Between folders the same character is read as
    // a separator, which is why DATA/../../CLUB gets the other message.
    const std::string forms =
        "Write the path as DATA (below the current folder), \\TEEWRD or C:\\TEEWRD "
        "(below the drive root). Try another name.";
    const std::string climbs = "\"..\" cannot lead above the drive root. Try another name.";
    const struct {
        const char* path;
        std::string refusal;
    } cases[] = {
        {"DATA", ""},
        {"\\TEEWRD", ""},
        {"\\TEEWRD\\", ""},
        {"C:\\TEEWRD\\GOLF", ""},
        {"c:GOLF", ""},
        {"\\", ""},
        {"C:\\", ""},
        {"DATA\\..\\CLUB", ""},      // back to where it started, and down again
        {"DATA\\.\\..", ""},
        {"...", ""},                 // a name, not a step up
        {"..", climbs},
        {"..\\CLUB", climbs},
        {"\\..\\CLUB", climbs},
        {"C:\\..", climbs},
        {"C:..\\CLUB", climbs},
        {"DATA\\..\\..\\CLUB", climbs},
        {"DATA/../../CLUB", climbs},  // "/" separates folders too
        {".\\..", climbs},
        {"/tmp/abs", forms},
        {"/", forms},
        {"//server/share", forms},
    };
    for (const auto& c : cases) EXPECT_EQ(shell::typed_path_refusal(c.path), c.refusal) << c.path;
}

}  // namespace
