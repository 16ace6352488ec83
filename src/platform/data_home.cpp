#include "platform/data_home.hpp"

#include <cstdlib>
#include <system_error>

namespace teeward::platform {

namespace fs = std::filesystem;

namespace {

bool entered = false;  // the program works in the user's data folder

}  // namespace

#ifndef _WIN32
std::optional<fs::path> system_data_folder() {
    return user_data_folder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}
#endif

std::optional<fs::path> user_data_folder(const char* xdg_data_home, const char* home) {
    // A relative XDG_DATA_HOME is invalid by the rules and ignored, as is an empty one.
    if (xdg_data_home != nullptr && fs::path(xdg_data_home).is_absolute()) return fs::path(xdg_data_home) / "teeward";
    if (home != nullptr && fs::path(home).is_absolute()) return fs::path(home) / ".local" / "share" / "teeward";
    return std::nullopt;
}

std::string enter_user_data_folder() {
    const auto folder = system_data_folder();
#ifdef _WIN32
    if (!folder) return "no folder for the user's data: Windows names no documents folder";
#else
    if (!folder) return "no folder for the user's data: neither XDG_DATA_HOME nor HOME is an absolute path";
#endif
    std::error_code error;
    fs::path made = folder->root_path();  // the root ("/", or a drive's on Windows) is there already
    for (const fs::path& part : folder->relative_path()) {
        made /= part;
        if (!fs::exists(made, error) && !error && fs::create_directory(made, error)) {
            fs::permissions(made, fs::perms::owner_all, error);
        }
        if (error) return "cannot create the folder " + made.string() + ": " + error.message();
        if (!fs::is_directory(made, error)) return "cannot create the folder " + folder->string() + ": " +
                                                    made.string() + " is not a folder";
    }
    fs::current_path(*folder, error);
    if (error) return "cannot work in the folder " + folder->string() + ": " + error.message();
    entered = true;
    return "";
}

std::string offered_data_folder() {
#ifdef _WIN32
    // "\TEEWRD" is at the root of the real drive here: in the user's folder the data
    // folder offered is below it, where its settings file is.
    if (entered) return "TEEWRD";
#endif
    return "\\TEEWRD";
}

}  // namespace teeward::platform
