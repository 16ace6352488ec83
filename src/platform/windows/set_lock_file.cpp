// The set's lock files on Windows: LockFileEx on one byte far past the text, which
// belongs to the handle and goes when it is closed, the process's end included
// (set_lock.hpp).
#include <windows.h>

#include <array>
#include <cstdio>

#include "platform/set_lock.hpp"
#include "platform/windows/file_handle.hpp"
#include "platform/windows/wide_text.hpp"

namespace teeward::platform {

namespace {

using windows::FileHandle;

constexpr DWORD share_all = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// Windows enforces a byte lock against reads and writes through other handles, so the locked byte
// sits at offset 1073741824, where it never blocks read_text or write_text. A lock may lie beyond
// the end of the file and does not make it grow.
constexpr DWORD lock_byte = 1u << 30;

OVERLAPPED at(DWORD offset) {
    OVERLAPPED where{};
    where.Offset = offset;
    return where;
}

class WindowsLockFile final : public LockFile {
public:
    WindowsLockFile(std::wstring file, HANDLE handle) : file_(std::move(file)), handle_(handle) {}

    // Never waits. A failed attempt leaves locked_ as it was, and only a lock violation counts as
    // another holder; other errors mean that locking itself did not work here.
    Hold try_lock() override {
        OVERLAPPED where = at(lock_byte);
        if (::LockFileEx(handle_.get(), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &where)) {
            locked_ = true;
            return Hold::taken;
        }
        return ::GetLastError() == ERROR_LOCK_VIOLATION ? Hold::held_by_other : Hold::not_available;
    }

    bool wait_lock(bool shared) override {
        OVERLAPPED where = at(lock_byte);
        // Without LOCKFILE_FAIL_IMMEDIATELY the call blocks until the byte is free; shared holders
        // can have it together, an exclusive one only alone. False means an error, not a busy
        // lock.
        locked_ = ::LockFileEx(handle_.get(), shared ? 0 : LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &where) != 0;
        return locked_;
    }

    void unlock() override {
        if (!locked_) return;
        OVERLAPPED where = at(lock_byte);
        ::UnlockFileEx(handle_.get(), 0, 1, 0, &where);
        locked_ = false;
    }

    void write_text(std::string_view text) override {
        // Through a handle of its own, closed at once; written over the old text,
        // then cut to its length.
        FileHandle out(::CreateFileW(file_.c_str(), GENERIC_WRITE, share_all, nullptr, OPEN_EXISTING,
                                     FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!out.is_open()) return;
        // The cut drops the tail of a longer old text: 25 bytes written over 40 would otherwise
        // leave bytes 25 to 39 behind. After a failed write nothing is cut.
        if (windows::write_all(out.get(), text) == 0) ::SetEndOfFile(out.get());
    }

    std::string read_text() override {
        std::array<char, 1024> bytes{};
        // The explicit offset makes each call read from the start, whatever was read before. At
        // most 1024 bytes come back; an empty file and a failed read both give an empty text.
        OVERLAPPED where = at(0);
        DWORD got = 0;
        if (!::ReadFile(handle_.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &got, &where)) return {};
        return std::string(bytes.data(), got);
    }

private:
    std::wstring file_;
    FileHandle handle_;
    bool locked_ = false;
};

}  // namespace

std::unique_ptr<LockFile> LockFile::open(const std::filesystem::path& file, bool create) {
    const std::wstring name = file.wstring();
    if (create) {
        // A folder that may not be written may still hold the file, made by another.
        FileHandle made(::CreateFileW(name.c_str(), GENERIC_WRITE, share_all, nullptr, OPEN_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
    }
    // Read access is enough for LockFileEx, so a user who may not write the file can still lock
    // it. This open alone decides the result: null when the file is absent or refused.
    HANDLE handle = ::CreateFileW(name.c_str(), GENERIC_READ, share_all, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return nullptr;
    return std::make_unique<WindowsLockFile>(name, handle);
}

LockHolder this_program() {
    LockHolder holder;
    std::array<wchar_t, MAX_COMPUTERNAME_LENGTH + 1> computer{};
    DWORD size = static_cast<DWORD>(computer.size());
    if (::GetComputerNameW(computer.data(), &size)) holder.computer = windows::narrow({computer.data(), size});
    std::array<wchar_t, 257> user{};
    size = static_cast<DWORD>(user.size());
    // The size returned here counts the terminating zero, unlike the computer name's: a user name
    // of 3 letters gives 4, and 3 are kept.
    if (::GetUserNameW(user.data(), &size) && size > 0) holder.user = windows::narrow({user.data(), size - 1});
    holder.process = static_cast<std::int64_t>(::GetCurrentProcessId());
    SYSTEMTIME now{};
    ::GetLocalTime(&now);
    std::array<char, 32> since{};
    std::snprintf(since.data(), since.size(), "%04u-%02u-%02u %02u:%02u:%02u", now.wYear, now.wMonth, now.wDay,
                  now.wHour, now.wMinute, now.wSecond);
    holder.since = since.data();
    return holder;
}

}  // namespace teeward::platform
