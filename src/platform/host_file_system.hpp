#pragma once
// The program's paths on this machine. Every "\" is a separator; a path starting
// with "\" or a drive letter and colon is relative to the drive root (the current
// directory, or TEEWARD_ROOT); one starting with "/" is a host path; any other is
// relative to the current directory. Existing files are found whatever the case of
// their names.
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/file_system.hpp"

namespace teeward::platform {

std::filesystem::path host_path(std::string_view program_path);
// The error code for a failed host operation (errno value).
std::int16_t error_code_for(int errno_value);
std::unique_ptr<FileSystem> make_host_file_system();

// Files of a host folder (names within it in NewFile::path), for output that a user
// names on the command line: each written whole beside its old file and renamed
// over it, so that a reader (a web server, say) finds the old file or the new one,
// never half of one. Unlike the data files they are not forced onto the disk: an
// export is made again from the set at any time, and a folder of pages would spend
// most of its time waiting for the disk. A failure throws IoError with the host
// path; the files before it are written, the failing one and those after it are as
// they were.
void write_host_files(const std::filesystem::path& folder, const std::vector<NewFile>& files);

}  // namespace teeward::platform
