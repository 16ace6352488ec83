// The program's error code for a failed host operation.
#include <cerrno>

#include "platform/host_file_system.hpp"
#include "platform/io_error.hpp"

namespace teeward::platform {

// A failure without a code of its own in the table is reported as 1000 + errno
// (for example a rename across file systems, EXDEV 18, gives 1018). No such code
// is one the error handler recovers from, so it ends as an unrecoverable error and
// the number still tells which failure it was.
inline constexpr std::int16_t other_failure_base = 1000;

std::int16_t error_code_for(int errno_value) {
    switch (errno_value) {
    case ENOENT: return code::file_not_found;
    case ENOTDIR: return code::path_not_found;
    case EACCES:
    case EPERM:
    case EROFS: return code::permission_denied;
#ifdef EDQUOT  // not in every C library: MinGW's has none
    case EDQUOT:
#endif
    case ENOSPC: return code::disk_full;
    case EMFILE:
    case ENFILE: return code::too_many_files;
    case EIO: return code::device_io;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ: return code::bad_file_name;
    case ENOMEM: return code::out_of_memory;
    case EEXIST:
    case EISDIR:
    case EBUSY:
    case ENOTEMPTY: return code::path_file_access;
    default:
        if (errno_value < 0 || errno_value > 30000) return other_failure_base;
        return static_cast<std::int16_t>(other_failure_base + errno_value);
    }
}

}  // namespace teeward::platform
