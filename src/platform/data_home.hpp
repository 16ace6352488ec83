#pragma once
// The folder of the user's own files for the program, by the XDG base directory
// rules: $XDG_DATA_HOME/teeward, or ~/.local/share/teeward where XDG_DATA_HOME is
// unset, empty or relative. The desktop entry starts the program there
// (teeward --data-home), so that TEEWRD.INI and the data folders it names are kept
// together in a folder of their own, not loose in the home folder.
#include <filesystem>
#include <optional>
#include <string>

namespace teeward::platform {

// The folder from the values of XDG_DATA_HOME and HOME (nullptr: unset); nothing
// when neither is an absolute path.
std::optional<std::filesystem::path> user_data_folder(const char* xdg_data_home, const char* home);

// Makes the folder from the environment the current directory, creating it and any
// missing folder above it first (each readable by the user alone, as the XDG rules
// ask); the reason in words when it cannot, else empty.
std::string enter_user_data_folder();

}  // namespace teeward::platform
