// The program's path texts mapped to host paths.
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/host_file_system.hpp"

namespace teeward::platform {

namespace {

bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The folder named by TEEWARD_ROOT; without it the drive root is the current directory.
std::optional<std::filesystem::path> named_drive_root() {
    const char* root = std::getenv("TEEWARD_ROOT");
    if (root == nullptr || *root == '\0') return std::nullopt;
    return std::filesystem::path(root);
}

}  // namespace

std::filesystem::path host_path(std::string_view program_path) {
    if (program_path.starts_with('/')) return std::filesystem::path(program_path);

    bool from_drive_root = false;
    std::string_view rest = program_path;
    if (rest.size() >= 2 && is_letter(rest[0]) && rest[1] == ':') {
        // Every drive letter names the same root: there is one disk here.
        from_drive_root = true;
        rest.remove_prefix(2);
    } else if (rest.starts_with('\\')) {
        from_drive_root = true;
    }

    std::string text(rest);
    for (char& c : text) {
        if (c == '\\') c = '/';
    }
    if (!from_drive_root) return std::filesystem::path(text);

    text.erase(0, std::min(text.find_first_not_of('/'), text.size()));
    auto root = named_drive_root();
    if (!root) return std::filesystem::path(text.empty() ? "." : text);
    return text.empty() ? *root : *root / text;
}

}  // namespace teeward::platform
