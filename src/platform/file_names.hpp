#pragma once
// File names as the program's file system treats them: letters compare without
// regard to case (ASCII only, as on the old disks), listings are ordered by name the
// same way, patterns know "*" (any run of characters) and "?" (any one character),
// and some characters are never part of a name.
#include <string_view>

namespace teeward::platform {

bool same_name(std::string_view a, std::string_view b);
// The listing order: by name without regard to case, then by the exact bytes so
// that the order is total.
bool name_before(std::string_view a, std::string_view b);
bool matches_pattern(std::string_view name, std::string_view pattern);
// False when the path holds a character that no name may contain: * ? " < > |, a
// control character, or a ":" other than the one after a leading drive letter.
bool valid_path_text(std::string_view path);

}  // namespace teeward::platform
