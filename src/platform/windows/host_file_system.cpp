// The file system of a Windows machine behind the program's paths, on the wide
// API so that every name is UTF-8 (wide_text.hpp).
//
// Choices made here:
// - Names are found whatever their case, as Windows finds them.
// - Files are opened in binary: the bytes read and written are the file's own.
// - A file is replaced by a complete new file beside it, flushed to the disk
//   (FlushFileBuffers), then moved over the old one with MoveFileExW, write-through:
//   the move is on the disk when it returns, so flushing a folder has nothing left
//   to do.
// - A read-only file is refused (permission denied) although its folder would
//   allow the replacement; so is a file another program holds open without
//   sharing it, until that program lets it go (the error handler asks again).
// - Listing a folder that does not exist gives no names, as an empty folder does.
// - Only files on a disk are read, none larger than largest_data_file (a pipe or a
//   device in a data file's place is refused). A replaced file takes the folder's
//   permissions, as any new file does.
// - A set's lock files (set_lock.hpp) lie beside its files; a commit, and the
//   finishing of an interrupted one, waits for the readers that stay its commits.
#include <windows.h>

#include <algorithm>
#include <new>
#include <optional>
#include <string>

#include "platform/file_names.hpp"
#include "platform/file_set_commit.hpp"
#include "platform/hidden_names.hpp"
#include "platform/host_file_system.hpp"
#include "platform/io_error.hpp"
#include "platform/set_lock_guards.hpp"
#include "platform/windows/file_handle.hpp"
#include "platform/windows/wide_text.hpp"
#include "platform/windows/windows_error.hpp"

namespace teeward::platform {

namespace {

namespace fs = std::filesystem;
using windows::FileHandle;

// The system's own words for the error log: Windows's error number.
std::string detail_of(DWORD error) { return "Windows error " + std::to_string(error); }

[[noreturn]] void fail(DWORD error, std::string_view program_path) {
    throw IoError(windows::error_code_for(error), std::string(program_path), detail_of(error));
}

[[noreturn]] void fail_to_open(DWORD error, std::string_view program_path, const std::wstring& file) {
    throw IoError(windows::open_error_code(error, file.c_str()), std::string(program_path),
                  "open " + windows::narrow(file) + ": " + detail_of(error));
}

// The host path of a program path, refusing a text no name may hold.
std::wstring locate(std::string_view program_path) {
    if (!valid_path_text(program_path)) throw IoError(code::bad_file_name, std::string(program_path));
    return host_path(program_path).wstring();
}

// The folder a program path lies in, as a host path with its separator.
std::wstring folder_at(std::string_view program_path) {
    const std::string_view folder = split_path(program_path).first;
    if (folder.empty()) return L".\\";
    std::wstring host = locate(folder);
    if (!host.ends_with(L'\\') && !host.ends_with(L':')) host += L'\\';
    return host;
}

bool missing(DWORD error) { return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND; }

constexpr DWORD share_all = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

HANDLE open_for_reading(const std::wstring& file) {
    return ::CreateFileW(file.c_str(), GENERIC_READ, share_all, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                         nullptr);
}

// Only a file on a disk no larger than the largest set is read: a pipe or a device
// (CON, NUL) in a data file's place would wait or never end.
std::string read_whole(HANDLE file, std::string_view program_path) {
    if (::GetFileType(file) != FILE_TYPE_DISK) {
        throw IoError(code::not_regular_file, std::string(program_path), "not a file on a disk");
    }
    LARGE_INTEGER size{};
    if (::GetFileSizeEx(file, &size) && static_cast<std::uintmax_t>(size.QuadPart) > largest_data_file) {
        throw IoError(code::file_too_large, std::string(program_path), std::to_string(size.QuadPart) + " bytes");
    }
    std::string bytes;
    DWORD error = 0;
    try {
        error = windows::read_all(file, bytes);
    } catch (const std::bad_alloc&) {
        throw IoError(code::out_of_memory, std::string(program_path));
    } catch (const std::length_error&) {
        throw IoError(code::out_of_memory, std::string(program_path));
    }
    if (error != 0) fail(error, program_path);
    return bytes;
}

// Refuses a file that may not be replaced: a folder, or a read-only file.
void check_replaceable(const std::wstring& target, std::string_view program_path) {
    const DWORD attributes = ::GetFileAttributesW(target.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return;  // a new file
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) fail(ERROR_ALREADY_EXISTS, program_path);
    if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) fail(ERROR_ACCESS_DENIED, program_path);
}

DWORD move_over(const std::wstring& from, const std::wstring& to) {
    if (::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return 0;
    return ::GetLastError();
}

// The new content of a file, written beside it under a hidden name and flushed to
// the disk. Removed unless put in place or kept for a later move.
class Replacement {
public:
    // durable: flushed to the disk before it is closed.
    Replacement(const std::wstring& target, std::string_view program_path, std::string_view bytes,
                bool durable = true) {
        static unsigned serial = 0;
        const std::size_t cut = target.find_last_of(L"\\/:");
        const std::wstring folder = cut == std::wstring::npos ? L"" : target.substr(0, cut + 1);
        const std::string name = windows::narrow(cut == std::wstring::npos ? target : target.substr(cut + 1));
        for (;;) {
            name_ = temporary_name(name, static_cast<std::int64_t>(::GetCurrentProcessId()), ++serial);
            path_ = folder + windows::wide(name_);
            file_.reset(::CreateFileW(path_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                                      nullptr));
            if (file_.is_open()) break;
            if (const DWORD error = ::GetLastError(); error != ERROR_FILE_EXISTS) fail(error, program_path);
        }
        DWORD error = windows::write_all(file_.get(), bytes);
        if (error == 0 && durable && !::FlushFileBuffers(file_.get())) error = ::GetLastError();
        if (error == 0) error = file_.close();
        if (error != 0) {
            // The destructor never runs for a constructor that throws: a full disk's
            // every retry would leave another partial file, eating the room freed.
            file_.close();
            ::DeleteFileW(path_.c_str());
            fail(error, program_path);
        }
    }
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;
    ~Replacement() {
        file_.close();
        if (!kept_) ::DeleteFileW(path_.c_str());
    }
    const std::string& name() const { return name_; }
    // Moves the new file over the target; 0 or an error.
    DWORD place(const std::wstring& target) {
        const DWORD error = move_over(path_, target);
        kept_ = error == 0;
        return error;
    }
    void keep() { kept_ = true; }

private:
    std::string name_;
    std::wstring path_;
    FileHandle file_;
    bool kept_ = false;
};

// The names of the files (not folders) of a folder that satisfy want, or with
// folders its folders instead; none when the folder does not exist.
template <typename Want>
std::vector<std::string> names_in(const std::wstring& folder, std::string_view program_path, Want want,
                                  bool folders = false) {
    std::vector<std::string> names;
    WIN32_FIND_DATAW found{};
    const std::wstring pattern = folder + L"*";
    HANDLE search = ::FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        if (missing(error) || error == ERROR_NO_MORE_FILES || error == ERROR_DIRECTORY) return names;
        fail(error, program_path);
    }
    do {
        if (((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) != folders) continue;
        std::string name = windows::narrow(found.cFileName);
        if (name == "." || name == "..") continue;
        if (want(name)) names.push_back(std::move(name));
    } while (::FindNextFileW(search, &found));
    const DWORD error = ::GetLastError();
    ::FindClose(search);
    if (error != ERROR_NO_MORE_FILES) fail(error, program_path);
    return names;
}

void remove_entry(std::string_view path) {
    if (!::DeleteFileW(locate(path).c_str())) fail(::GetLastError(), path);
}

// Renames, replacing a file of the new name.
void move_entry(std::string_view from, std::string_view to) {
    const std::wstring source = locate(from);
    const DWORD kind = ::GetFileAttributesW(source.c_str());
    if (kind == INVALID_FILE_ATTRIBUTES) fail(::GetLastError(), from);
    if ((kind & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        // A folder is moved only where nothing is: replacing is for files.
        if (!::MoveFileExW(source.c_str(), locate(to).c_str(), MOVEFILE_WRITE_THROUGH)) fail(::GetLastError(), to);
        return;
    }
    if (const DWORD error = move_over(source, locate(to))) fail(error, to);
}

// The host paths of the lock files of the set of base_path.
SetLockFiles lock_files_of(std::string_view base_path) {
    const fs::path folder(folder_at(base_path));
    const std::string_view name = split_path(base_path).second;
    return {folder / windows::wide(lock_name(name)), folder / windows::wide(commit_lock_name(name))};
}

// A temporary folder of a backup whose writer may still run is left over only
// after an hour (100-nanosecond intervals, as file times count): its process id
// may have been given to another process since.
constexpr ULONGLONG left_over_after = 60ull * 60 * 10'000'000;

bool older_than_an_hour(const std::wstring& file) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!::GetFileAttributesExW(file.c_str(), GetFileExInfoStandard, &data)) return false;
    FILETIME now{};
    ::GetSystemTimeAsFileTime(&now);
    const auto value = [](const FILETIME& t) { return (static_cast<ULONGLONG>(t.dwHighDateTime) << 32) | t.dwLowDateTime; };
    return value(now) > value(data.ftLastWriteTime) && value(now) - value(data.ftLastWriteTime) > left_over_after;
}

bool process_gone(std::int64_t writer) {
    if (writer > MAXDWORD) return true;  // no process of Windows has it
    if (writer == static_cast<std::int64_t>(::GetCurrentProcessId())) return true;
    HANDLE process = ::OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(writer));
    if (process == nullptr) return ::GetLastError() == ERROR_INVALID_PARAMETER;  // no such process
    const bool ended = ::WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
    ::CloseHandle(process);
    return ended;
}

// The steps of a commit of several files (file_set_commit.hpp) on Windows.
class WindowsCommitSteps final : public CommitSteps {
public:
    std::string write_temporary(std::string_view path, std::string_view bytes) override {
        const std::wstring target = locate(path);
        check_replaceable(target, path);
        Replacement replacement(target, path, bytes);
        replacement.keep();
        return std::string(split_path(path).first) + replacement.name();
    }

    void move(std::string_view from, std::string_view to) override { move_entry(from, to); }

    // Every move was write-through: the folder's entries are on the disk already.
    void sync_folder(std::string_view) override {}

    void remove(std::string_view path) override { remove_entry(path); }

    std::optional<std::string> read_if_exists(std::string_view path) override {
        const std::wstring host = locate(path);
        FileHandle file(open_for_reading(host));
        if (!file.is_open()) {
            const DWORD error = ::GetLastError();
            if (missing(error)) return std::nullopt;
            fail_to_open(error, path, host);
        }
        return read_whole(file.get(), path);
    }

    std::vector<std::string> hidden_names(std::string_view path) override {
        return names_in(folder_at(path), path, [](const std::string& name) { return name.starts_with('.'); });
    }
};

class WindowsFileSystem final : public FileSystem {
public:
    std::string read_file(std::string_view path) override {
        const std::wstring host = locate(path);
        FileHandle file(open_for_reading(host));
        if (!file.is_open()) fail_to_open(::GetLastError(), path, host);
        return read_whole(file.get(), path);
    }

    void write_file(std::string_view path, std::string_view bytes) override {
        const std::wstring target = locate(path);
        check_replaceable(target, path);
        Replacement replacement(target, path, bytes);
        if (const DWORD error = replacement.place(target)) fail(error, path);
    }

    std::uintmax_t size_creating(std::string_view path) override {
        const std::wstring host = locate(path);
        FileHandle file(::CreateFileW(host.c_str(), FILE_APPEND_DATA, share_all, nullptr, OPEN_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file.is_open()) fail_to_open(::GetLastError(), path, host);
        LARGE_INTEGER size{};
        if (!::GetFileSizeEx(file.get(), &size)) fail(::GetLastError(), path);
        if (const DWORD error = file.close()) fail(error, path);
        return static_cast<std::uintmax_t>(size.QuadPart);
    }

    bool exists(std::string_view path) override { return attributes(path).has_value(); }

    bool is_directory(std::string_view path) override {
        const auto found = attributes(path);
        return found && (*found & FILE_ATTRIBUTE_DIRECTORY) != 0;
    }

    void make_directory(std::string_view path) override {
        if (!::CreateDirectoryW(locate(path).c_str(), nullptr)) fail(::GetLastError(), path);
    }

    void remove_file(std::string_view path) override { remove_entry(path); }

    void rename_file(std::string_view from, std::string_view to) override { move_entry(from, to); }

    std::vector<std::string> list(std::string_view pattern) override {
        const std::string_view name_pattern = split_path(pattern).second;
        std::vector<std::string> names = names_in(folder_at(pattern), pattern,
                                                  [&](const std::string& name) {
                                                      return matches_pattern(name, name_pattern);
                                                  });
        std::ranges::sort(names, name_before);
        return names;
    }

    std::vector<std::string> list_folders(std::string_view folder) override {
        std::wstring host = folder.empty() ? std::wstring(L".\\") : locate(folder);
        if (!host.ends_with(L'\\') && !host.ends_with(L':')) host += L'\\';
        std::vector<std::string> names = names_in(host, folder, [](const std::string&) { return true; }, true);
        std::ranges::sort(names, name_before);
        return names;
    }

    void remove_folder(std::string_view path) override {
        if (!::RemoveDirectoryW(locate(path).c_str())) fail(::GetLastError(), path);
    }

    std::int64_t process_id() override { return static_cast<std::int64_t>(::GetCurrentProcessId()); }

    bool left_over(std::string_view path, std::int64_t writer) override {
        return process_gone(writer) || older_than_an_hour(locate(path));
    }

    void replace_files(std::string_view base_path, const std::vector<NewFile>& files) override {
        const auto committing = commit_at(lock_files_of(base_path));
        commit_files(steps_, base_path, files);
    }

    void recover_files(std::string_view base_path) override {
        const auto committing = commit_at(lock_files_of(base_path));
        platform::recover_files(steps_, base_path);
    }

    SetHold hold_set(std::string_view base_path) override {
        try {
            return hold_set_at(lock_files_of(base_path));
        } catch (const IoError&) {
            return FileSystem::hold_set(base_path);  // a path the load will refuse, naming its file
        }
    }

    std::unique_ptr<SetGuard> stay_commits(std::string_view base_path) override {
        return stay_at(lock_files_of(base_path));
    }

    std::string read_recovered(std::string_view base_path, std::string_view path) override {
        if (auto pending = pending_content(steps_, base_path, path)) return std::move(*pending);
        return read_file(path);
    }

private:
    // The attributes of an existing entry; nothing when there is none.
    static std::optional<DWORD> attributes(std::string_view path) {
        const DWORD found = ::GetFileAttributesW(locate(path).c_str());
        if (found != INVALID_FILE_ATTRIBUTES) return found;
        const DWORD error = ::GetLastError();
        if (missing(error) || error == ERROR_INVALID_DRIVE) return std::nullopt;
        fail(error, path);
    }

    WindowsCommitSteps steps_;
};

}  // namespace

std::unique_ptr<FileSystem> make_host_file_system() { return std::make_unique<WindowsFileSystem>(); }

void write_host_files(const std::filesystem::path& folder, const std::vector<NewFile>& files) {
    const fs::path at = folder.empty() ? fs::path(".") : folder;
    for (const NewFile& file : files) {
        const std::wstring target = (at / windows::wide(file.path)).wstring();
        const std::string named = windows::narrow(target);
        check_replaceable(target, named);
        Replacement replacement(target, named, file.bytes, false);
        if (const DWORD error = replacement.place(target)) fail(error, named);
    }
}

}  // namespace teeward::platform
