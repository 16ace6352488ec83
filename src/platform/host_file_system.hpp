#pragma once
// The program's paths on this machine. Every "\" is a separator; a path starting
// with "\" or a drive letter and colon is relative to the drive root (the current
// directory, or TEEWARD_ROOT); one starting with "/" is a host path; any other is
// relative to the current directory. Existing files are found whatever the case of
// their names.
#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/file_system.hpp"

namespace teeward::platform {

std::filesystem::path host_path(std::string_view program_path);
// The error code for a failed host operation (errno value).
std::int16_t error_code_for(int errno_value);
std::unique_ptr<FileSystem> make_host_file_system();

}  // namespace teeward::platform
