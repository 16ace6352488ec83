#pragma once
// An open Windows file handle, closed when it goes out of scope, and the loops that
// read and write all of a buffer through it.
#include <windows.h>

#include <string>
#include <string_view>

namespace teeward::platform::windows {

class FileHandle {
public:
    explicit FileHandle(HANDLE handle = INVALID_HANDLE_VALUE) : handle_(handle) {}
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle() {
        if (is_open()) ::CloseHandle(handle_);
    }
    HANDLE get() const { return handle_; }
    void reset(HANDLE handle) {
        close();
        handle_ = handle;
    }
    bool is_open() const { return handle_ != INVALID_HANDLE_VALUE; }
    // Closes now; 0, or the error of a failing close.
    DWORD close() {
        if (!is_open()) return 0;
        const BOOL closed = ::CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
        return closed ? 0 : ::GetLastError();
    }

private:
    HANDLE handle_;
};

// 0, or the error of the write that failed.
DWORD write_all(HANDLE file, std::string_view bytes);
// The rest of the file from where it stands; 0, or the error of the read that failed.
DWORD read_all(HANDLE file, std::string& bytes);

}  // namespace teeward::platform::windows
