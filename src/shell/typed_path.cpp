/*
 * Judges a typed path by its text alone, without asking the file system: a leading "/" is refused,
 * a drive prefix dropped, and the remaining names walked to count their depth.
 */
#include "shell/typed_path.hpp"

namespace teeward::shell {
namespace {

bool is_separator(char c) { return c == '\\' || c == '/'; }

bool has_drive_letter(std::string_view path) {
    return path.size() >= 2 && path[1] == ':' &&
           ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
}

// True when some ".." climbs above the folder the path starts from.
bool climbs_out(std::string_view path) {
    int depth = 0;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = start;
        while (end < path.size() && !is_separator(path[end])) ++end;
        const std::string_view name = path.substr(start, end - start);
        if (name == "..") {
            // "A\..\..\B" counts 1, 0, -1 and is refused at the second "..", although B would lead
            // down again.
            if (--depth < 0) return true;
        } else if (!name.empty() && name != ".") {
            ++depth;
        }
        start = end + 1;
    }
    return false;
}

}  // namespace

std::string typed_path_refusal(std::string_view path) {
    if (path.starts_with('/')) {
        return "Write the path as DATA (below the current folder), \\TEEWRD or C:\\TEEWRD "
               "(below the drive root). Try another name.";
    }
    // Left in place, the prefix would make "C:.." count as an ordinary name and pass.
    if (has_drive_letter(path)) path.remove_prefix(2);
    if (climbs_out(path)) return "\"..\" cannot lead above the drive root. Try another name.";
    return "";
}

}  // namespace teeward::shell
