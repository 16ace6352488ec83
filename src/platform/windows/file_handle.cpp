#include "platform/windows/file_handle.hpp"

#include <algorithm>

namespace teeward::platform::windows {

namespace {

// WriteFile and ReadFile take 32-bit counts: larger buffers go in pieces.
constexpr std::size_t largest_piece = 1u << 30;

}  // namespace

DWORD write_all(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        DWORD written = 0;
        const auto piece = static_cast<DWORD>(std::min(bytes.size(), largest_piece));
        if (!::WriteFile(file, bytes.data(), piece, &written, nullptr)) return ::GetLastError();
        // A device that takes nothing (a port whose printer is offline) would be
        // asked again for ever.
        if (written == 0) return ERROR_NOT_READY;
        bytes.remove_prefix(written);
    }
    return 0;
}

DWORD read_all(HANDLE file, std::string& bytes) {
    // Straight into the string: room for the size the file has and one byte more,
    // so that the end shows at the next read; a growing file gets more room.
    LARGE_INTEGER size{};
    std::size_t room = 65536;
    if (::GetFileSizeEx(file, &size) && size.QuadPart > 0) room = static_cast<std::size_t>(size.QuadPart) + 1;
    bytes.resize(room);
    std::size_t used = 0;
    for (;;) {
        if (used == bytes.size()) bytes.resize(2 * used);
        DWORD got = 0;
        const auto piece = static_cast<DWORD>(std::min(bytes.size() - used, largest_piece));
        if (!::ReadFile(file, bytes.data() + used, piece, &got, nullptr)) {
            const DWORD error = ::GetLastError();
            if (error == ERROR_BROKEN_PIPE) break;  // a pipe's writer has finished
            return error;
        }
        if (got == 0) break;
        used += got;
    }
    bytes.resize(used);
    return 0;
}

}  // namespace teeward::platform::windows
