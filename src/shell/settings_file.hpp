#pragma once
// TEEWRD.INI in the current directory: one line, the data directory.
#include <optional>
#include <string>
#include <string_view>

#include "dialogs/procedures.hpp"
#include "platform/file_system.hpp"
#include "shell/error_handler.hpp"

namespace teeward::shell {

inline constexpr std::string_view settings_file_name = "TEEWRD.INI";

// The data directory as read (item text of line 1). A missing file continues at
// the first-start question through the error handler.
std::string read_settings_file(platform::FileSystem& fs, ErrorHandler& handler);

// Asks for the directory, creates it and writes the settings file; the data
// directory with its trailing "\", or nothing when the user cancels.
std::optional<std::string> first_start(platform::FileSystem& fs, dialogs::Dialogs& ui,
                                       ErrorHandler& handler);

}  // namespace teeward::shell
