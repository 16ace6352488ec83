#pragma once
// The program's texts as the terminal shows them: one byte a character, read as
// Latin-1 (dialogs/latin1.hpp). CR, LF or CR LF end a line.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace teeward::dialogs::terminal {

// Control characters become blanks; what is left fits one cell a character.
std::wstring printable(std::wstring_view text);

// The program lines up its columns for a font whose blank is half as wide as a digit
// (it pads a column with two blanks for every character of a number). A run of n
// blanks is therefore drawn in (n + 1) / 2 cells, which keeps those columns under
// their headings and a long report line inside 80 columns.
std::wstring half_width_blanks(std::wstring_view text);

// The lines of a program text, decoded, printable and with half-width blanks.
std::vector<std::wstring> display_lines(std::string_view text);
// The same with every blank kept: a text view's text is laid out for a fixed-width
// font, one character a cell (the explanation's table).
std::vector<std::wstring> full_width_lines(std::string_view text);

// Greedy word wrap at blanks; a word longer than the width is cut.
std::vector<std::wstring> wrap(const std::vector<std::wstring>& lines, std::size_t width);

// A one-line text (caption, list entry): the lines joined by a blank.
std::wstring one_line(std::string_view text);

// The cells a button caption takes: "&" marks the mnemonic and is not drawn.
std::size_t caption_width(std::string_view caption);

std::size_t widest(const std::vector<std::wstring>& lines);

// A title in at most cols cells. One too long is shortened with "…" in the middle of
// its longest stretch free of digits and of "=#():", which is where a name stands
// ("Player # 1: <name> Current Index=12.4 Handicap (at slope 120)=13"), so that the
// numbers it is about stay whole; failing that, in its middle.
std::wstring fit_title(const std::wstring& title, std::size_t cols);

}  // namespace teeward::dialogs::terminal
