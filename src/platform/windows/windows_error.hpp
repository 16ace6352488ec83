#pragma once
// The program's error code for a failed Windows API call (GetLastError's value).
#include <cstdint>

namespace teeward::platform::windows {

std::int16_t error_code_for(unsigned long windows_error);
// The code for a file that could not be opened: a folder in its place is a path or
// file access error, where Windows says only "access denied".
std::int16_t open_error_code(unsigned long windows_error, const wchar_t* host_path);

}  // namespace teeward::platform::windows
