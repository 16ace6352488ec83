#pragma once
// Today's date on the machine's clock, in its time zone, as MM-DD-YYYY: the one
// part of the system date that each platform reads its own way.
#include <string>

namespace teeward::platform {

std::string local_date();

}  // namespace teeward::platform
