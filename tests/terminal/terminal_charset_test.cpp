// What the terminal is given under a locale that is not UTF-8.
#include "dialogs/terminal/terminal_charset.hpp"

#include <gtest/gtest.h>

namespace teeward::dialogs::terminal {
namespace {

// Tabulates what shown_as gives for a character, from whether the terminal is UTF-8, the code the
// toolkit would use and the byte the locale has for it, if any. The single test walks the table
// and names the failing row by its description. A question mark is expected where neither toolkit
// nor locale can give the character. Having a locale byte is not enough: for the euro sign it is
// A4, while the low byte of 20AC is AC.
struct Case {
    const char* what;
    wchar_t c;
    bool utf8;
    wchar_t toolkit_code;
    std::optional<unsigned char> locale_byte;
    wchar_t shown;
};

TEST(TerminalCharset, ACharacterNeitherTheToolkitNorTheLocaleCanGiveIsAQuestionMark) {
    const Case cases[] = {
        {"a UTF-8 terminal takes every character", L'\u00E9', true, L'\u00E9', std::nullopt, L'\u00E9'},
        {"printable ASCII under the C locale", L'J', false, L'J', std::nullopt, L'J'},
        {"e acute under the C locale", L'\u00E9', false, L'\u00E9', std::nullopt, L'?'},
        {"e acute under a Latin-1 locale, its own byte", L'\u00E9', false, L'\u00E9', 0xE9, L'\u00E9'},
        {"the euro sign under Latin-9: its byte A4 is not the low byte the toolkit writes",
         L'\u20AC', false, L'\u20AC', 0xA4, L'?'},
        {"a line the toolkit draws with the line-drawing set", L'\u2500', false, L'q', std::nullopt, L'\u2500'},
        {"a half block the toolkit leaves blank", L'\u2584', false, L'\0', std::nullopt, L'\u2584'},
        {"a triangle nothing draws", L'\u25B8', false, L'\u25B8', std::nullopt, L'?'},
        {"a C1 code", L'\u0085', false, L'\u0085', std::nullopt, L'?'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shown_as(c.c, c.utf8, c.toolkit_code, c.locale_byte), c.shown) << c.what;
    }
}

}  // namespace
}  // namespace teeward::dialogs::terminal
