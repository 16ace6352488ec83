/*
 * Compares, orders and matches file names with one shared folding of a to z into capitals, which
 * leaves other bytes alone, and checks paths for characters no name may hold.
 */
#include "platform/file_names.hpp"

#include <algorithm>

namespace teeward::platform {

namespace {

char folded(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool has_drive_prefix(std::string_view path) {
    return path.size() >= 2 && path[1] == ':' && folded(path[0]) >= 'A' && folded(path[0]) <= 'Z';
}

}  // namespace

bool same_name(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return folded(x) == folded(y); });
}

bool name_before(std::string_view a, std::string_view b) {
    auto by_folded = [](char x, char y) {
        // Compared unsigned, so that bytes above 127 come after the letters whether or not char is
        // signed.
        return static_cast<unsigned char>(folded(x)) < static_cast<unsigned char>(folded(y));
    };
    if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), by_folded)) return true;
    if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), by_folded)) return false;
    // Reached only when the names differ at most in case: "A.NAM" comes before "a.nam".
    return a < b;
}

bool matches_pattern(std::string_view name, std::string_view pattern) {
    // Greedy matching with one back-track point: the position after the last "*".
    std::size_t n = 0, p = 0, star = std::string_view::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || folded(pattern[p]) == folded(name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (star != std::string_view::npos) {
            // "AAB" against "*AB": the pattern's B meets the second A, so the star takes in one
            // more character and matching restarts at "AB", which fits.
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

bool valid_path_text(std::string_view path) {
    // Only a leading letter and its colon are dropped, so "C:A" passes while "CC:A" and "1:A" are
    // refused.
    if (has_drive_prefix(path)) path.remove_prefix(2);
    return std::ranges::none_of(path, [](char c) {
        return static_cast<unsigned char>(c) < 32 || std::string_view("*?\"<>|:").find(c) != std::string_view::npos;
    });
}

}  // namespace teeward::platform
