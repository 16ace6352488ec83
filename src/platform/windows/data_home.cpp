// The user's data folder on Windows: Teeward in the user's documents, where the
// Start menu entry starts the program.
#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

#include "platform/data_home.hpp"

namespace teeward::platform {

std::optional<std::filesystem::path> system_data_folder() {
    PWSTR documents = nullptr;
    std::optional<std::filesystem::path> folder;
    if (::SHGetKnownFolderPath(FOLDERID_Documents, KF_FLAG_CREATE, nullptr, &documents) == S_OK) {
        folder = std::filesystem::path(documents) / "Teeward";
    }
    ::CoTaskMemFree(documents);
    return folder;
}

}  // namespace teeward::platform
