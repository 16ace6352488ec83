#pragma once
#include <string>

namespace teeward::platform {

// The system date as MM-DD-YYYY; TEEWARD_DATE in the environment replaces it.
std::string system_date();

}  // namespace teeward::platform
