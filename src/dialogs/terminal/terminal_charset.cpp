/*
 * Decides for each character whether the terminal can be given it or gets "?". encodable asks the
 * toolkit for its encoding and code and the locale for its byte; shown_as makes the choice from
 * those values alone.
 */
#include "dialogs/terminal/terminal_charset.hpp"

#include <cwchar>

#include <final/final.h>

namespace teeward::dialogs::terminal {

wchar_t shown_as(wchar_t c, bool utf8, wchar_t toolkit_code, std::optional<unsigned char> locale_byte) {
    if (utf8 || toolkit_code != c) return c;
    if (c >= 0x20 && c < 0x7F) return c;
    // In a Latin-1 locale é (U+00E9) has the byte E9, its own low byte, and stays. In ISO 8859-15
    // the euro sign (U+20AC) has A4 but would be written as AC, so it becomes "?".
    if (locale_byte && *locale_byte == (static_cast<unsigned long>(c) & 0xFFu)) return c;
    return L'?';
}

namespace {

// The single byte the locale's character set has for c (the toolkit set the locale).
std::optional<unsigned char> locale_byte(wchar_t c) {
    char bytes[MB_LEN_MAX];
    std::mbstate_t state{};
    // A failed conversion and a character of several bytes both differ from 1 and give no byte.
    if (std::wcrtomb(bytes, c, &state) != 1) return std::nullopt;
    return static_cast<unsigned char>(bytes[0]);
}

}  // namespace

wchar_t encodable(wchar_t c) {
    const auto output = finalcut::FVTerm::getFOutput();
    const bool utf8 = output == nullptr || output->getEncoding() == finalcut::Encoding::UTF8;
    if (utf8 || (c >= 0x20 && c < 0x7F)) return c;
    return shown_as(c, false, finalcut::FTerm::charEncode(c), locale_byte(c));
}

std::wstring encodable(std::wstring text) {
    for (wchar_t& c : text) c = encodable(c);
    return text;
}

}  // namespace teeward::dialogs::terminal
