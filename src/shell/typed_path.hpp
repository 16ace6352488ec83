#pragma once
// The paths a user types: the data directory and a new base path at the console
// prompt. The program maps a relative path to a folder below the current one, and
// one that begins with "\" or a drive letter ("C:\") to a folder below the drive
// root; a host path ("/...") or ".." above where the path starts would lead out of
// them.
#include <string>
#include <string_view>

namespace teeward::shell {

// The message refusing the path, or "" when the program can use it.
std::string typed_path_refusal(std::string_view path);

}  // namespace teeward::shell
