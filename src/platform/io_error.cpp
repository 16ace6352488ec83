/*
 * Maps the error codes that IoError carries to short phrases for messages, falling back on the
 * caller's own words.
 */
#include "platform/io_error.hpp"

namespace teeward::platform {

// The phrases are literals and last for the whole run, but otherwise is handed back as the same
// view, so its text must outlive the result.
std::string_view error_condition(std::int16_t value, std::string_view otherwise) {
    namespace c = code;
    switch (value) {
        case c::out_of_memory: return "the data file set is too big";
        case c::file_not_found: return "file not found";
        case c::device_io: return "device input/output error";
        case c::input_past_end: return "the file ends early";
        case c::bad_file_name: return "bad file name";
        case c::too_many_files: return "too many files open";
        case c::permission_denied: return "permission denied";
        case c::disk_not_ready: return "disk not ready";
        case c::disk_medium: return "disk medium error";
        case c::path_file_access: return "path or file access error";
        case c::path_not_found: return "path not found";
        case c::disk_full: return "the disk is full";
        case c::not_regular_file: return "not a regular file (a pipe, a device or a folder)";
        case c::file_too_large: return "larger than the largest set";
        // Codes such as damaged_file (13) and out_of_paper (27) have no case and end here.
        default: return otherwise;
    }
}

}  // namespace teeward::platform
