#pragma once
// Sentences wrapped at blanks into lines of the explanations' width, and the blank
// that the wrapping keeps inside a sum such as "113 x 15.2 / 113".
#include <cstddef>
#include <string>

namespace teeward::reports {

// The width the sentences are wrapped to: the tables', and what the explanation
// window's view shows in an 80-column terminal without wrapping again.
inline constexpr std::size_t line_width = 70;

// The text with its blanks kept together by the wrapping: "113 x 15.2" stays on one line.
std::string together(std::string text);

// The sentences wrapped at blanks to line_width, each line ended by "\n", added to text.
void paragraph(std::string& text, const std::string& sentences);

}  // namespace teeward::reports
