/*
 * Fills each line with as many words as fit, breaking only at blanks. Blanks to be kept are
 * swapped for a control character beforehand and turned back once the lines are laid out.
 */
#include "reports/wrapped_text.hpp"

#include <algorithm>
#include <string_view>

namespace teeward::reports {
namespace {

// A blank that the wrapping keeps; no text of the set holds it (they refuse
// control characters).
constexpr char kept_blank = '\x1f';

}  // namespace

std::string together(std::string text) {
    std::replace(text.begin(), text.end(), ' ', kept_blank);
    return text;
}

void paragraph(std::string& text, const std::string& sentences) {
    const std::size_t start = text.size();
    std::size_t line_start = start;
    const std::string_view all = sentences;
    std::size_t at = 0;
    while (at < sentences.size()) {
        std::size_t end = all.find(' ', at);
        if (end == std::string_view::npos) end = all.size();
        const std::string_view word = all.substr(at, end - at);
        const std::size_t used = text.size() - line_start;
        // The width is counted in bytes. A word longer than the line stands alone and uncut, and
        // the test of used avoids an empty line before it.
        if (used > 0 && used + 1 + word.size() > line_width) {
            text += '\n';
            line_start = text.size();
        } else if (used > 0) {
            text += ' ';
        }
        text += word;
        at = end + 1;
    }
    // Only the part added by this call is touched.
    std::replace(text.begin() + static_cast<std::ptrdiff_t>(start), text.end(), kept_blank, ' ');
    text += '\n';
}

}  // namespace teeward::reports
