#pragma once
// TEEWRD.INI in the current directory: one line, the data directory. The file
// operations throw platform::IoError; the program runs them inside its error handler.
#include <optional>
#include <string>
#include <string_view>

#include "dialogs/procedures.hpp"
#include "platform/file_system.hpp"

namespace teeward::shell {

inline constexpr std::string_view settings_file_name = "TEEWRD.INI";

// The data directory as read (item text of line 1); a missing file is the
// program's first start.
std::string read_settings_file(platform::FileSystem& fs);

// The first start: asks for the data directory, without its trailing "\" (nothing
// when the user cancels), which make_data_directory creates and
// write_settings_file, with the "\", names in the settings file.
std::optional<std::string> ask_data_directory(platform::FileSystem& fs, dialogs::Dialogs& ui);
void make_data_directory(platform::FileSystem& fs, const std::string& answer);
void write_settings_file(platform::FileSystem& fs, const std::string& directory);

}  // namespace teeward::shell
