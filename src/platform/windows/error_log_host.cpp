// Where the error log lives on Windows: the user's local application data.
#include <windows.h>

#include <cstdlib>

#include "platform/error_log.hpp"


namespace teeward::platform {

std::filesystem::path error_log_folder() {
    const wchar_t* local = _wgetenv(L"LOCALAPPDATA");
    if (local == nullptr || local[0] == L'\0') return {};
    return std::filesystem::path(local) / L"Teeward";
}

std::int64_t process_number() { return static_cast<std::int64_t>(::GetCurrentProcessId()); }

}  // namespace teeward::platform
