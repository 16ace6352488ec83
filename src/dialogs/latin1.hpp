#pragma once
// The program's texts, like its data files, hold one byte per character, read as
// Latin-1: the byte b is the character U+00b. The terminal (wide characters) and
// the desktop (UTF-8) convert at the edge of their widgets, so that a text shown
// and given back unchanged keeps its bytes. A typed character beyond U+00FF has no
// byte: the text taken back holds "?" in its place and names the first such
// character, so that the question can refuse it.
#include <optional>
#include <string>
#include <string_view>

namespace teeward::dialogs {

struct Latin1Text {
    std::string bytes;
    std::optional<char32_t> without_byte;  // the first character beyond U+00FF
};

std::wstring latin1_to_wide(std::string_view bytes);
Latin1Text latin1_from_wide(std::wstring_view text);

std::string latin1_to_utf8(std::string_view bytes);
// A byte that is not part of well-formed UTF-8 (which a toolkit does not give) is
// taken as its own character.
Latin1Text latin1_from_utf8(std::string_view utf8);

}  // namespace teeward::dialogs
