#pragma once
// TEEWRD.LST beside TEEWRD.INI: the name of the set chosen last, so that the next
// start offers it in the data file chooser. One line, the set name as accepted
// (upper case), ended by CR LF. It is a convenience: a file that is missing,
// unreadable or does not hold a valid set name is ignored, and a failed write
// changes nothing and is not reported.
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_system.hpp"

namespace teeward::shell {

inline constexpr std::string_view last_set_file_name = "TEEWRD.LST";

// The set name the file holds, when it is one the chooser would accept.
std::optional<std::string> read_last_set(platform::FileSystem& fs);

// Replaces the file, whole or not at all, when it does not hold the name already.
void remember_last_set(platform::FileSystem& fs, std::string_view name);

}  // namespace teeward::shell
