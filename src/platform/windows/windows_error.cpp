#include "platform/windows/windows_error.hpp"

#include <windows.h>

#include "platform/io_error.hpp"

namespace teeward::platform::windows {

// As on Linux, a failure without a code of its own in the table is reported as
// 1000 + its number (ERROR_NOT_SAME_DEVICE, 17, gives 1017): no recovery applies
// to it, and the number still tells which failure it was.
inline constexpr std::int16_t other_failure_base = 1000;
// Not named by MinGW's headers.
inline constexpr unsigned long disk_quota_exceeded = 1295;

std::int16_t error_code_for(unsigned long windows_error) {
    switch (windows_error) {
    case ERROR_FILE_NOT_FOUND: return code::file_not_found;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_DIRECTORY:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME: return code::path_not_found;
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_UNIT:
    case ERROR_DEV_NOT_EXIST: return code::device_unavailable;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
    // Another program holds the file: as with a write-protected disk, the user can
    // set it free and try again.
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return code::permission_denied;
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_DISK_FULL:
    case disk_quota_exceeded: return code::disk_full;
    case ERROR_TOO_MANY_OPEN_FILES: return code::too_many_files;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY: return code::out_of_memory;
    case ERROR_NOT_READY: return code::disk_not_ready;
    case ERROR_CRC:
    case ERROR_SECTOR_NOT_FOUND:
    case ERROR_SEEK: return code::disk_medium;
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
    case ERROR_GEN_FAILURE:
    case ERROR_IO_DEVICE: return code::device_io;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE: return code::bad_file_name;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
    case ERROR_DIR_NOT_EMPTY: return code::path_file_access;
    default:
        if (windows_error > 30000) return other_failure_base;
        return static_cast<std::int16_t>(other_failure_base + windows_error);
    }
}

std::int16_t open_error_code(unsigned long windows_error, const wchar_t* host_path) {
    if (windows_error == ERROR_ACCESS_DENIED) {
        const DWORD attributes = ::GetFileAttributesW(host_path);
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            return code::path_file_access;
        }
    }
    return error_code_for(windows_error);
}

}  // namespace teeward::platform::windows
