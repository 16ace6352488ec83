#pragma once
// The program's texts (bytes, UTF-8 where they are valid) as the wide texts of the
// Windows API, and back. A byte that is no part of valid UTF-8 stands for the
// Latin-1 character of that code, so that every name of the data files can be
// opened, whatever bytes it holds.
#include <string>
#include <string_view>

namespace teeward::platform::windows {

std::wstring wide(std::string_view text);
std::string narrow(std::wstring_view text);

}  // namespace teeward::platform::windows
