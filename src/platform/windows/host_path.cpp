// The program's path texts as Windows paths. "\" and "/" are both separators; the
// drive root is the real one: \TEEWRD lies at the root of the drive of the current
// directory and C:\TEEWRD on drive C, unless TEEWARD_ROOT names a folder that
// stands for every drive root, as on Linux. Names are UTF-8 (wide_text.hpp).
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/host_file_system.hpp"
#include "platform/windows/wide_text.hpp"

namespace teeward::platform {

namespace {

bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

std::optional<std::filesystem::path> named_drive_root() {
    const char* root = std::getenv("TEEWARD_ROOT");
    if (root == nullptr || *root == '\0') return std::nullopt;
    return std::filesystem::path(windows::wide(root));
}

}  // namespace

std::filesystem::path host_path(std::string_view program_path) {
    std::wstring text = windows::wide(program_path);
    for (wchar_t& c : text) {
        if (c == L'/') c = L'\\';
    }
    const bool drive = program_path.size() >= 2 && is_letter(program_path[0]) && program_path[1] == ':';
    // A path beginning with "/" is a path of the host, as on Linux: TEEWARD_ROOT
    // does not move it.
    const bool from_drive_root = drive || program_path.starts_with('\\');
    const auto root = named_drive_root();
    if (!from_drive_root || !root) return std::filesystem::path(text);

    std::wstring rest = text.substr(drive ? 2 : 0);
    rest.erase(0, std::min(rest.find_first_not_of(L'\\'), rest.size()));
    return rest.empty() ? *root : *root / rest;
}

}  // namespace teeward::platform
