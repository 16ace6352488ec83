#include "dialogs/desktop/display_text.hpp"

#include <algorithm>

#include "text/latin1.hpp"

namespace teeward::dialogs::desktop {
namespace {

// text::latin1_to_utf8 with line breaks replaced by `line_break` and "@" doubled when asked.
std::string convert(std::string_view text, std::string_view line_break, bool double_at) {
    std::string out;
    out.reserve(text.size() + 8);
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            out += line_break;
            i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
        } else if (c == '@' && double_at) {
            out += "@@";
            ++i;
        } else {
            out += text::latin1_to_utf8(text.substr(i++, 1));
        }
    }
    return out;
}

}  // namespace

std::string label_text(std::string_view text) { return convert(text, "\n", true); }
std::string caption_text(std::string_view text) { return convert(text, " ", true); }
// The toolkit reads "@" in a label as the start of a symbol, hence the doubling above; a window
// title is not drawn that way.
std::string title_text(std::string_view text) { return convert(text, " ", false); }

std::string field_utf8(const std::u32string& characters) {
    std::string out;
    out.reserve(characters.size());
    for (const char32_t c : characters) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            // U+00E9 becomes C3 A9: its top bits give 3 and its low six bits 29 hex.
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

// In "a", U+00E9, "b", index 2 gives offset 3. An index out of range is clamped to the nearer end.
int field_offset(const std::u32string& characters, int index) {
    const auto end = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(characters.size())));
    return static_cast<int>(field_utf8(characters.substr(0, end)).size());
}

// The reverse: offset 3 in that text gives index 2. An offset inside a character counts that
// character.
int field_index(std::string_view utf8, int offset) {
    int index = 0;
    const auto end = static_cast<std::size_t>(std::clamp(offset, 0, static_cast<int>(utf8.size())));
    for (std::size_t at = 0; at < end; ++at) {
        if ((static_cast<unsigned char>(utf8[at]) & 0xC0) != 0x80) ++index;  // not a continuation byte
    }
    return index;
}

}  // namespace teeward::dialogs::desktop
