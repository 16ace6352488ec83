#pragma once
// The folder of the user's own files for the program, by the XDG base directory
// rules: $XDG_DATA_HOME/teeward, or ~/.local/share/teeward where XDG_DATA_HOME is
// unset, empty or relative. The desktop entry starts the program there
// (teeward --data-home), so that TEEWRD.INI and the data folders it names are kept
// together in a folder of their own, not loose in the home folder. On Windows the
// folder is Teeward in the user's documents, where the Start menu entry starts the
// program (teeward --data-home).
#include <filesystem>
#include <optional>
#include <string>

namespace teeward::platform {

// The folder from the values of XDG_DATA_HOME and HOME (nullptr: unset); nothing
// when neither is an absolute path.
std::optional<std::filesystem::path> user_data_folder(const char* xdg_data_home, const char* home);

// The user's data folder of this system: user_data_folder of the environment, or on
// Windows Teeward in the user's documents (windows/data_home.cpp); nothing when
// there is none.
std::optional<std::filesystem::path> system_data_folder();

// Makes the folder from the environment the current directory, creating it and any
// missing folder above it first (each readable by the user alone, as the XDG rules
// ask); the reason in words when it cannot, else empty.
std::string enter_user_data_folder();

// The data folder a first start offers: \TEEWRD, at the drive root; on Windows,
// once the user's data folder is entered, TEEWRD below it (there the drive root is
// the real drive's, outside the user's folder).
std::string offered_data_folder();

}  // namespace teeward::platform
