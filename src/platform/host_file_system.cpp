// The file system of this machine behind the program's paths.
//
// Choices made here:
// - An existing name is found whatever its case: a path component that does not
//   exist exactly is matched against the entries of its folder without regard to
//   case (the first by name when several match). New names are created as given.
// - Writing a file that exists under another case (golf.scr for GOLF.SCR) replaces
//   that file, which keeps its name: there is never a second file of the same name.
// - A replaced file keeps its permissions, and its owner and group where this
//   process may give them; a file that may not be written is refused (permission
//   denied) even though its folder would allow the replacement.
// - Only regular files are read or replaced: a pipe, a device (or a link to one)
//   or a folder in a data file's place is refused, as is a file larger than the
//   largest set (largest_data_file), with the codes of their own.
// - A missing file is "file not found" when its folder exists and "path not found"
//   when it does not.
// - Listing a folder that does not exist gives no names, as an empty folder does.
// - A rename (rename_file, the history's .TEM to .LSD) is followed by a flush of its
//   folder, so that it is on the disk; a commit of several files flushes once after
//   all its renames.
// - Files replaced together (replace_files) are replaced in their own folder: a
//   symbolic link among them becomes a file, where write_file writes through it.
// - A set's lock files (set_lock.hpp) lie beside its files; a commit, and the
//   finishing of an interrupted one, waits for the readers that stay its commits.
// - The files written for the user (write_host_files) let go of the files they
//   replace on threads of their own, where freeing a file's blocks waits for the disk.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <csignal>
#include <ctime>
#include <deque>
#include <limits>
#include <mutex>
#include <new>
#include <optional>
#include <stop_token>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/descriptor.hpp"
#include "platform/file_names.hpp"
#include "platform/file_set_commit.hpp"
#include "platform/hidden_names.hpp"
#include "platform/host_file_system.hpp"
#include "platform/io_error.hpp"
#include "platform/set_lock_guards.hpp"

namespace teeward::platform {

namespace {

namespace fs = std::filesystem;

fs::path folder_of(const fs::path& path) {
    fs::path parent = path.parent_path();
    return parent.empty() ? fs::path(".") : parent;
}

bool entry_exists(const fs::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

bool is_folder(const fs::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The error with the system's own words for the error log: the operation, the host
// path and the message of errno.
[[noreturn]] void fail(int errno_value, std::string_view program_path, const fs::path& host,
                       std::string_view operation) {
    std::int16_t code = error_code_for(errno_value);
    if (errno_value == ENOENT && !is_folder(folder_of(host))) code = code::path_not_found;
    throw IoError(code, std::string(program_path),
                  std::string(operation) + " " + host.string() + ": " + std::strerror(errno_value));
}

// A file of the program that may be read: a regular file no larger than
// largest_data_file (a folder is refused as path/file access, as ever). Opened
// without waiting (a pipe with no writer would wait for ever) and checked on the
// open file itself, so that nothing can take its place between the check and the
// reading. Not open, with errno ENOENT or ENOTDIR, when it is missing; any other
// failure throws.
Descriptor open_data_file(const fs::path& file, std::string_view program_path) {
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return fd;
        fail(errno, program_path, file, "open");
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) fail(errno, program_path, file, "stat");
    if (S_ISDIR(info.st_mode)) fail(EISDIR, program_path, file, "read");
    if (!S_ISREG(info.st_mode)) {
        throw IoError(code::not_regular_file, std::string(program_path),
                      "open " + file.string() + ": not a regular file");
    }
    if (static_cast<std::uintmax_t>(info.st_size) > largest_data_file) {
        throw IoError(code::file_too_large, std::string(program_path),
                      "open " + file.string() + ": " + std::to_string(info.st_size) + " bytes");
    }
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) fail(errno, program_path, file, "open");
    return fd;
}

// The entry of the folder whose name equals this one without regard to case.
std::optional<fs::path> entry_in_any_case(const fs::path& folder, const fs::path& name) {
    std::error_code error;
    std::optional<std::string> found;
    for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, error), end; !error && it != end;
         it.increment(error)) {
        std::string candidate = it->path().filename().string();
        if (same_name(candidate, name.string()) && (!found || name_before(candidate, *found))) found = candidate;
    }
    if (!found) return std::nullopt;
    return folder.empty() ? fs::path(*found) : folder / *found;
}

// The host path with every component that does not exist replaced by an existing
// entry of the same name in another case, where there is one.
fs::path in_existing_case(const fs::path& host) {
    fs::path result;
    bool missing = false;
    for (const fs::path& part : host) {
        if (part.empty()) continue;  // a trailing separator
        fs::path exact = result.empty() ? part : result / part;
        if (missing || part == "." || part == ".." || entry_exists(exact)) {
            result = exact;
        } else if (auto other = entry_in_any_case(result, part)) {
            result = *other;
        } else {
            result = exact;
            missing = true;
        }
    }
    return result;
}

// The host path of an existing file, or of a new one, for a program path.
fs::path locate(std::string_view program_path) {
    if (!valid_path_text(program_path)) throw IoError(code::bad_file_name, std::string(program_path));
    return in_existing_case(host_path(program_path));
}

// The folder a program path lies in: the current directory for a name alone.
fs::path folder_at(std::string_view program_path) {
    const std::string_view folder = split_path(program_path).first;
    return folder.empty() ? fs::path(".") : locate(folder);
}

// The new content of a file, written beside it under a hidden name and put in its
// place only when it is complete and on the disk. Removed unless put in place or
// kept for a later rename.
class Replacement {
public:
    Replacement(const fs::path& target, std::string_view program_path) {
        static unsigned serial = 0;
        for (;;) {
            name_ = temporary_name(target.filename().string(), ::getpid(), ++serial);
            path_ = folder_of(target) / name_;
            fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ >= 0) return;
            if (errno != EEXIST) fail(errno, program_path, target, "create");
        }
    }
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;
    ~Replacement() {
        if (fd_ >= 0) ::close(fd_);
        if (!kept_) ::unlink(path_.c_str());
    }
    int fd() const { return fd_; }
    const std::string& name() const { return name_; }
    // Closes the new file, then renames it over the target; 0 or an errno value.
    int close_and_place(const fs::path& target) {
        if (int error = close()) return error;
        if (::rename(path_.c_str(), target.c_str()) != 0) return errno;
        kept_ = true;
        return 0;
    }
    // Closes the new file and keeps it under its hidden name; 0 or an errno value.
    int close_and_keep() {
        if (int error = close()) return error;
        kept_ = true;
        return 0;
    }

private:
    int close() {
        int result = ::close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

    std::string name_;
    fs::path path_;
    int fd_ = -1;
    bool kept_ = false;
};

// What a replacement keeps of the file it replaces: its owner and permissions.
struct OldFile {
    bool exists = false;
    mode_t mode = 0;
    uid_t owner = 0;
    gid_t group = 0;
};

// Refuses a file that may not be replaced: a folder, anything else that is not a
// regular file (a link to a device is never written through), or a file that may
// not be written.
OldFile check_replaceable(const fs::path& target, std::string_view program_path) {
    struct stat old {};
    if (::stat(target.c_str(), &old) != 0) return {};
    if (S_ISDIR(old.st_mode)) fail(EISDIR, program_path, target, "replace");
    if (!S_ISREG(old.st_mode)) {
        throw IoError(code::not_regular_file, std::string(program_path),
                      "replace " + target.string() + ": not a regular file");
    }
    if (::access(target.c_str(), W_OK) != 0) fail(errno, program_path, target, "replace");
    return {true, old.st_mode, old.st_uid, old.st_gid};
}

// A file about to be replaced, held open by a path descriptor (which asks no
// permission of the file) until its name is taken: the close that drops the last
// reference then frees the file's blocks, where otherwise the rename would, while
// it holds the folder. On a disk told of every freed block (ext4 mounted with
// discard) the freeing waits for the disk, about as long as the rest of a small
// file's writing takes.
class HeldFile {
public:
    explicit HeldFile(const fs::path& file) : fd_(::open(file.c_str(), O_PATH | O_CLOEXEC)) {}
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;
    ~HeldFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    int fd() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// check_replaceable for a held file (none held: a new file).
OldFile check_held(const HeldFile& held, const fs::path& target, std::string_view program_path) {
    struct stat old {};
    if (held.fd() < 0 || ::fstat(held.fd(), &old) != 0) return {};
    if (S_ISDIR(old.st_mode)) fail(EISDIR, program_path, target, "replace");
    if (::access(target.c_str(), W_OK) != 0) fail(errno, program_path, target, "replace");
    return {true, old.st_mode, old.st_uid, old.st_gid};
}

// Closes the descriptors of replaced files on a few threads of its own, so that the
// disk's waits for their freed blocks overlap one another and the writing of the
// next files. A descriptor is closed at once when there are no threads, or when
// many wait already (each is an open file). All are closed when it is destroyed.
class OldFileCloser {
public:
    explicit OldFileCloser(unsigned threads) : threads_wanted_(threads) {}
    OldFileCloser(const OldFileCloser&) = delete;
    OldFileCloser& operator=(const OldFileCloser&) = delete;

    void close_later(int fd) {
        if (fd < 0) return;
        start_threads();
        {
            const std::lock_guard lock(mutex_);
            if (!threads_.empty() && waiting_.size() < most_waiting) {
                waiting_.push_back(fd);
                fd = -1;
            }
        }
        if (fd >= 0) {
            ::close(fd);
        } else {
            ready_.notify_one();
        }
    }

private:
    static constexpr std::size_t most_waiting = 64;

    // Started with the first old file: a folder of new files needs none.
    void start_threads() {
        for (; threads_wanted_ > 0; --threads_wanted_) {
            try {
                threads_.emplace_back([this](std::stop_token stop) { close_waiting(stop); });
            } catch (const std::system_error&) {
                threads_wanted_ = 0;  // the descriptors are closed by the threads there are, or at once
                break;
            }
        }
    }

    // Until stopped, and then until none is left.
    void close_waiting(std::stop_token stop) {
        for (;;) {
            int fd = -1;
            {
                std::unique_lock lock(mutex_);
                if (!ready_.wait(lock, stop, [this] { return !waiting_.empty(); })) return;
                fd = waiting_.front();
                waiting_.pop_front();
            }
            ::close(fd);
        }
    }

    unsigned threads_wanted_;
    std::mutex mutex_;
    std::condition_variable_any ready_;
    std::deque<int> waiting_;
    std::vector<std::jthread> threads_;  // last, so stopped and joined first
};

// The threads closing replaced files: with two, a folder of small pages on ext4 with
// discard is written in about two thirds of the time one thread takes; three are no
// faster.
constexpr unsigned closing_threads = 2;

// The new file gets the old one's owner and group where this process may give
// them (a save as root leaves the files to their owner); elsewhere it is this
// process's, as any new file is. The owner first: a change of owner clears the
// set-id bits that the permissions then give back.
void keep_owner(const Replacement& replacement, const OldFile& old) {
    struct stat now {};
    if (::fstat(replacement.fd(), &now) != 0 || (now.st_uid == old.owner && now.st_gid == old.group)) return;
    if (::fchown(replacement.fd(), old.owner, old.group) != 0) {
        (void)::fchown(replacement.fd(), static_cast<uid_t>(-1), old.group);  // a group of one's own, at least
    }
}

// The whole new content, with the old file's owner and permissions, on the disk;
// 0 or an errno value.
int fill(const Replacement& replacement, std::string_view bytes, const OldFile& old) {
    int error = write_all(replacement.fd(), bytes);
    if (error == 0 && old.exists) keep_owner(replacement, old);
    if (error == 0 && old.exists && ::fchmod(replacement.fd(), old.mode & 07777) != 0) error = errno;
    if (error == 0 && ::fsync(replacement.fd()) != 0) error = errno;
    return error;
}

// The folder's entry for a renamed file reaches the disk.
int flush_folder(const fs::path& folder) {
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0) return errno;
    if (::fsync(dir.get()) != 0 && errno != EINVAL) return errno;  // EINVAL: not supported here
    return dir.close();
}

std::string read_all(Descriptor& fd, std::string_view program_path, const fs::path& file) {
    std::string bytes;
    try {
        // Read straight into the string: room for the size the file has and one byte
        // more, so that the end shows at the next read; a file that is growing, or
        // tells no size, gets more room as it fills.
        struct stat info {};
        std::size_t room = 65536;
        if (::fstat(fd.get(), &info) == 0 && info.st_size > 0) room = static_cast<std::size_t>(info.st_size) + 1;
        bytes.resize(room);
        std::size_t used = 0;
        for (;;) {
            if (used == bytes.size()) bytes.resize(2 * used);
            ssize_t got = ::read(fd.get(), bytes.data() + used, bytes.size() - used);
            if (got == 0) break;
            if (got < 0) {
                if (errno == EINTR) continue;
                fail(errno, program_path, file, "read");
            }
            used += static_cast<std::size_t>(got);
            if (used > largest_data_file) {  // grown since it was opened
                throw IoError(code::file_too_large, std::string(program_path), "read " + file.string());
            }
        }
        bytes.resize(used);
    } catch (const std::bad_alloc&) {
        throw IoError(code::out_of_memory, std::string(program_path));
    } catch (const std::length_error&) {
        throw IoError(code::out_of_memory, std::string(program_path));
    }
    if (int error = fd.close()) fail(error, program_path, file, "close");
    return bytes;
}

// A file read a piece at a time; its close is checked at its end, as read_all does.
class HostSource final : public ByteSource {
public:
    HostSource(std::string_view program_path, fs::path file)
        : path_(program_path), file_(std::move(file)), fd_(open_data_file(file_, path_)) {
        if (fd_.get() < 0) fail(errno, path_, file_, "open");
    }

    std::size_t read(char* into, std::size_t most) override {
        while (fd_.is_open()) {
            const ssize_t got = ::read(fd_.get(), into, most);
            if (got > 0) {
                taken_ += static_cast<std::uintmax_t>(got);
                if (taken_ > largest_data_file) {  // grown since it was opened
                    throw IoError(code::file_too_large, path_, "read " + file_.string());
                }
                return static_cast<std::size_t>(got);
            }
            if (got == 0) {
                if (int error = fd_.close()) fail(error, path_, file_, "close");
            } else if (errno != EINTR) {
                fail(errno, path_, file_, "read");
            }
        }
        return 0;
    }

private:
    std::string path_;
    fs::path file_;
    Descriptor fd_;
    std::uintmax_t taken_ = 0;
};

// Renames without flushing the folder; the target's host path.
fs::path move_entry(std::string_view from, std::string_view to) {
    fs::path source = locate(from);
    if (!entry_exists(source)) fail(ENOENT, from, source, "rename");
    fs::path target = locate(to);
    if (::rename(source.c_str(), target.c_str()) != 0) fail(errno, to, target, "rename");
    return target;
}

void remove_entry(std::string_view path) {
    fs::path file = locate(path);
    if (::unlink(file.c_str()) != 0) fail(errno, path, file, "remove");
}

// The host paths of the lock files of the set of base_path.
SetLockFiles lock_files_of(std::string_view base_path) {
    const fs::path folder = folder_at(base_path);
    const std::string_view name = split_path(base_path).second;
    return {folder / lock_name(name), folder / commit_lock_name(name)};
}

// A temporary folder of a backup whose writer may still run is left over only after
// an hour: its process id may have been given to another process since.
constexpr std::time_t left_over_after_seconds = 60 * 60;

bool left_over_entry(std::string_view path, std::int64_t writer) {
    if (writer == ::getpid() || writer > std::numeric_limits<pid_t>::max()) return true;
    if (::kill(static_cast<pid_t>(writer), 0) != 0 && errno == ESRCH) return true;
    const fs::path file = locate(path);
    struct stat info {};
    return ::lstat(file.c_str(), &info) == 0 && std::time(nullptr) - info.st_mtime > left_over_after_seconds;
}

// The steps of a commit of several files (file_set_commit.hpp) on this machine.
class HostCommitSteps final : public CommitSteps {
public:
    std::string write_temporary(std::string_view path, std::string_view bytes) override {
        const fs::path target = locate(path);
        const OldFile old = check_replaceable(target, path);
        Replacement replacement(target, path);
        int error = fill(replacement, bytes, old);
        if (error == 0) error = replacement.close_and_keep();
        if (error != 0) fail(error, path, target, "write");
        return std::string(split_path(path).first) + replacement.name();
    }

    void move(std::string_view from, std::string_view to) override { move_entry(from, to); }

    void sync_folder(std::string_view path) override {
        const fs::path folder = folder_at(path);
        if (int error = flush_folder(folder)) fail(error, path, folder, "flush folder");
    }

    void remove(std::string_view path) override { remove_entry(path); }

    std::optional<std::string> read_if_exists(std::string_view path) override {
        const fs::path file = locate(path);
        Descriptor fd = open_data_file(file, path);
        if (fd.get() < 0) return std::nullopt;
        return read_all(fd, path, file);
    }

    std::vector<std::string> hidden_names(std::string_view path) override {
        std::vector<std::string> names;
        const fs::path folder = folder_at(path);
        std::error_code error;
        fs::directory_iterator it(folder, error);
        if (error.value() == ENOENT || error.value() == ENOTDIR) return names;
        for (fs::directory_iterator end; !error && it != end; it.increment(error)) {
            std::string name = it->path().filename().string();
            std::error_code kind_error;
            if (name.starts_with('.') && it->is_regular_file(kind_error)) names.push_back(std::move(name));
        }
        if (error) fail(error.value(), path, folder, "list");
        return names;
    }
};

class HostFileSystem final : public FileSystem {
public:
    std::string read_file(std::string_view path) override {
        fs::path file = locate(path);
        Descriptor fd = open_data_file(file, path);
        if (fd.get() < 0) fail(errno, path, file, "open");
        return read_all(fd, path, file);
    }

    void write_file(std::string_view path, std::string_view bytes) override {
        fs::path target = locate(path);
        const OldFile old = check_replaceable(target, path);
        if (old.exists) {
            std::error_code error;
            if (fs::is_symlink(target, error)) {
                fs::path linked = fs::canonical(target, error);  // replace the file, keep the link
                if (!error) target = linked;
            }
        }
        Replacement replacement(target, path);
        int error = fill(replacement, bytes, old);
        if (error == 0) error = replacement.close_and_place(target);
        if (error == 0) error = flush_folder(folder_of(target));
        if (error != 0) fail(error, path, target, "write");
    }

    std::uintmax_t size_creating(std::string_view path) override {
        fs::path file = locate(path);
        Descriptor fd(::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666));
        if (fd.get() < 0 && errno == ENXIO) {  // a pipe that nobody reads
            throw IoError(code::not_regular_file, std::string(path), "open " + file.string() + ": not a regular file");
        }
        if (fd.get() < 0) fail(errno, path, file, "open");
        struct stat info {};
        if (::fstat(fd.get(), &info) != 0) fail(errno, path, file, "stat");
        if (!S_ISREG(info.st_mode)) {
            throw IoError(code::not_regular_file, std::string(path), "open " + file.string() + ": not a regular file");
        }
        if (int error = fd.close()) fail(error, path, file, "close");
        return static_cast<std::uintmax_t>(info.st_size);
    }

    bool exists(std::string_view path) override {
        fs::path entry = locate(path);
        struct stat info {};
        if (::stat(entry.c_str(), &info) == 0) return true;
        if (errno == ENOENT || errno == ENOTDIR) return false;
        fail(errno, path, entry, "stat");
    }

    bool is_directory(std::string_view path) override {
        fs::path entry = locate(path);
        struct stat info {};
        if (::stat(entry.c_str(), &info) == 0) return S_ISDIR(info.st_mode);
        if (errno == ENOENT || errno == ENOTDIR) return false;
        fail(errno, path, entry, "stat");
    }

    void make_directory(std::string_view path) override {
        fs::path folder = locate(path);
        if (::mkdir(folder.c_str(), 0777) != 0) fail(errno, path, folder, "make folder");
    }

    void remove_file(std::string_view path) override { remove_entry(path); }

    void rename_file(std::string_view from, std::string_view to) override {
        const fs::path target = move_entry(from, to);
        if (int error = flush_folder(folder_of(target))) fail(error, to, target, "flush folder");
    }

    std::vector<std::string> list(std::string_view pattern) override {
        std::size_t cut = pattern.find_last_of("\\/");
        if (cut == std::string_view::npos && pattern.size() >= 2 && pattern[1] == ':') cut = 1;
        std::string_view folder_text = cut == std::string_view::npos ? "" : pattern.substr(0, cut + 1);
        std::string_view name_pattern = pattern.substr(folder_text.size());

        fs::path folder = folder_text.empty() ? fs::path(".") : locate(folder_text);
        if (folder.empty()) folder = ".";
        std::vector<std::string> names;
        std::error_code error;
        fs::directory_iterator it(folder, error);
        if (error.value() == ENOENT || error.value() == ENOTDIR) return names;
        for (fs::directory_iterator end; !error && it != end; it.increment(error)) {
            std::string name = it->path().filename().string();
            std::error_code kind_error;
            if (matches_pattern(name, name_pattern) && it->is_regular_file(kind_error)) names.push_back(std::move(name));
        }
        if (error) fail(error.value(), pattern, folder, "list");
        std::ranges::sort(names, name_before);
        return names;
    }

    std::vector<std::string> list_folders(std::string_view folder_text) override {
        const fs::path folder = folder_text.empty() ? fs::path(".") : locate(folder_text);
        std::vector<std::string> names;
        std::error_code error;
        fs::directory_iterator it(folder, error);
        if (error.value() == ENOENT || error.value() == ENOTDIR) return names;
        for (fs::directory_iterator end; !error && it != end; it.increment(error)) {
            std::error_code kind_error;
            if (it->is_directory(kind_error)) names.push_back(it->path().filename().string());
        }
        if (error) fail(error.value(), folder_text, folder, "list");
        std::ranges::sort(names, name_before);
        return names;
    }

    void remove_folder(std::string_view path) override {
        const fs::path folder = locate(path);
        if (::rmdir(folder.c_str()) != 0) fail(errno, path, folder, "remove");
    }

    std::int64_t process_id() override { return static_cast<std::int64_t>(::getpid()); }

    bool left_over(std::string_view path, std::int64_t writer) override { return left_over_entry(path, writer); }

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

    std::unique_ptr<ByteSource> open_file(std::string_view path) override {
        return std::make_unique<HostSource>(path, locate(path));
    }

    std::unique_ptr<ByteSource> open_recovered(std::string_view base_path, std::string_view path) override {
        if (auto pending = pending_content(steps_, base_path, path)) return source_of(std::move(*pending));
        return open_file(path);
    }

private:
    HostCommitSteps steps_;
};

}  // namespace

void write_host_files(const std::filesystem::path& folder, const std::vector<NewFile>& files) {
    const fs::path at = folder.empty() ? fs::path(".") : folder;
    OldFileCloser closer(files.size() > 1 ? closing_threads : 0);
    for (const NewFile& file : files) {
        const fs::path target = at / file.path;
        HeldFile held(target);
        const OldFile old = check_held(held, target, target.string());
        Replacement replacement(target, target.string());
        int error = write_all(replacement.fd(), file.bytes);
        if (error == 0 && old.exists && ::fchmod(replacement.fd(), old.mode & 07777) != 0) error = errno;
        if (error == 0) error = replacement.close_and_place(target);
        if (error != 0) fail(error, target.string(), target, "write");
        closer.close_later(held.release());
    }
}

std::unique_ptr<FileSystem> make_host_file_system() { return std::make_unique<HostFileSystem>(); }

}  // namespace teeward::platform
