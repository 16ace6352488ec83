/*
 * Turns the program's byte texts into wide strings of one cell a character and fits them to a
 * width. lines_of does the common work: it splits at line ends, decodes, blanks control characters
 * and, for display_lines, halves runs of blanks. wrap and widest work on the lines that come out;
 * one_line joins them again, and caption_width measures that joined text. fit_title stands apart
 * and shortens a title that is already wide. No state is kept between calls.
 */
#include "dialogs/terminal/display_text.hpp"

#include <algorithm>

#include "text/latin1.hpp"

namespace teeward::dialogs::terminal {
namespace {

bool is_line_end(char c) { return c == '\r' || c == '\n'; }

}  // namespace

std::wstring printable(std::wstring_view text) {
    std::wstring out(text);
    for (wchar_t& c : out) {
        // Replacing rather than removing keeps the length, so a character's position still gives
        // its cell.
        if (c < 0x20 || (c >= 0x7F && c < 0xA0)) c = L' ';
    }
    return out;
}

std::wstring half_width_blanks(std::wstring_view text) {
    std::wstring out;
    out.reserve(text.size());
    std::size_t run = 0;
    for (const wchar_t c : text) {
        if (c == L' ') {
            ++run;
            continue;
        }
        // Runs of 1, 2, 3 and 4 blanks become 1, 1, 2 and 2; between two adjacent letters run is 0
        // and (0 + 1) / 2 adds nothing.
        out.append((run + 1) / 2, L' ');
        run = 0;
        out.push_back(c);
    }
    // Blanks at the end have no character after them to write them out.
    out.append((run + 1) / 2, L' ');
    return out;
}

namespace {

std::vector<std::wstring> lines_of(std::string_view text, bool half_width) {
    std::vector<std::wstring> lines;
    std::size_t start = 0;
    // i goes one past the end so that the last line is stored without a line end: an empty text
    // gives one empty line, and "a\n" gives "a" and an empty one.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !is_line_end(text[i])) continue;
        std::wstring line = printable(text::latin1_to_wide(text.substr(start, i - start)));
        lines.push_back(half_width ? half_width_blanks(line) : std::move(line));
        // Skips the LF of a CR LF; otherwise the pair would leave an empty line between two lines.
        if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    return lines;
}

}  // namespace

std::vector<std::wstring> display_lines(std::string_view text) { return lines_of(text, true); }

std::vector<std::wstring> full_width_lines(std::string_view text) { return lines_of(text, false); }

std::vector<std::wstring> wrap(const std::vector<std::wstring>& lines, std::size_t width) {
    // With a width of 0 a cut would take nothing off rest and the loop would not end.
    width = std::max<std::size_t>(width, 1);
    std::vector<std::wstring> out;
    for (const auto& line : lines) {
        std::wstring_view rest = line;
        while (rest.size() > width) {
            // The search starts at width itself, not before it, so a word that just fills the row
            // stays whole: "abc def" at width 3 is cut at the blank in cell 3.
            std::size_t cut = rest.rfind(L' ', width);
            std::size_t resume = cut + 1;
            // A blank with nothing but blanks before it is no use as a break, as it would give an
            // empty row: "  abcdef" at width 4 becomes "  ab" and "cdef".
            if (cut == std::wstring_view::npos || rest.find_first_not_of(L' ') >= cut) {
                cut = width;  // no blank after the first word: cut the word
                resume = width;
            }
            std::wstring_view head = rest.substr(0, cut);
            while (!head.empty() && head.back() == L' ') head.remove_suffix(1);
            out.emplace_back(head);
            rest.remove_prefix(resume);
            while (!rest.empty() && rest.front() == L' ') rest.remove_prefix(1);
        }
        // A line that fits, an empty one included, still gives one row, so empty lines of the text
        // survive.
        out.emplace_back(rest);
    }
    return out;
}

std::wstring one_line(std::string_view text) {
    std::wstring out;
    for (const auto& line : display_lines(text)) {
        // Empty lines at the start add no blank, but a line end at the end of the text leaves one.
        if (!out.empty()) out.push_back(L' ');
        out += line;
    }
    return out;
}

std::size_t caption_width(std::string_view caption) {
    const std::wstring text = one_line(caption);
    return text.size() - static_cast<std::size_t>(std::count(text.begin(), text.end(), L'&'));
}

std::size_t widest(const std::vector<std::wstring>& lines) {
    std::size_t width = 0;
    for (const auto& line : lines) width = std::max(width, line.size());
    return width;
}

namespace {

bool structural(wchar_t c) { return (c >= L'0' && c <= L'9') || std::wstring_view(L"=#():").find(c) != std::wstring_view::npos; }

// The title with characters from..to (to excluded) but keep of them replaced by "…",
// half the kept ones before it.
std::wstring cut(const std::wstring& title, std::size_t from, std::size_t to, std::size_t keep) {
    // An odd count gives the extra character to the front: keep 5 leaves 3 before the mark and 2
    // after.
    const std::size_t before = (keep + 1) / 2;
    return title.substr(0, from + before) + L'\u2026' + title.substr(to - (keep - before));
}

}  // namespace

std::wstring fit_title(const std::wstring& title, std::size_t cols) {
    if (title.size() <= cols) return title;
    if (cols == 0) return L"";
    // "Player # 1: Bartholomew=5" has 25 characters; for 20 cells excess is 6. The longest
    // stretch, " Bartholomew", has 12, keeps 6 and gives "Player # 1: Ba…mew=5".
    const std::size_t excess = title.size() - cols + 1;  // the "…" takes a cell too
    std::size_t best_from = 0, best_to = 0;
    for (std::size_t from = 0; from < title.size();) {
        if (structural(title[from])) {
            ++from;
            continue;
        }
        std::size_t to = from;
        while (to < title.size() && !structural(title[to])) ++to;
        // On equal lengths the first stretch wins.
        if (to - from > best_to - best_from) {
            best_from = from;
            best_to = to;
        }
        from = to;
    }
    // The stretch must keep at least 2 characters, one on each side of the mark; otherwise the
    // whole title is cut, and for one cell just the mark is left.
    if (best_to - best_from > excess + 1) return cut(title, best_from, best_to, best_to - best_from - excess);
    return cut(title, 0, title.size(), cols - 1);
}

}  // namespace teeward::dialogs::terminal
