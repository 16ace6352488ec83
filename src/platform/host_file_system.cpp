// The file system of this machine behind the program's paths.
//
// Choices made here:
// - An existing name is found whatever its case: a path component that does not
//   exist exactly is matched against the entries of its folder without regard to
//   case (the first by name when several match). New names are created as given.
// - Writing a file that exists under another case (golf.scr for GOLF.SCR) replaces
//   that file, which keeps its name: there is never a second file of the same name.
// - A replaced file keeps its permissions; a file that may not be written is refused
//   (permission denied) even though its folder would allow the replacement.
// - A missing file is "file not found" when its folder exists and "path not found"
//   when it does not.
// - Listing a folder that does not exist gives no names, as an empty folder does.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <new>
#include <optional>
#include <string>
#include <system_error>

#include "platform/descriptor.hpp"
#include "platform/file_names.hpp"
#include "platform/host_file_system.hpp"
#include "platform/io_error.hpp"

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

[[noreturn]] void fail(int errno_value, std::string_view program_path, const fs::path& host) {
    std::int16_t code = error_code_for(errno_value);
    if (errno_value == ENOENT && !is_folder(folder_of(host))) code = code::path_not_found;
    throw IoError(code, std::string(program_path));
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

// The new content of a file, written beside it under a hidden name and put in its
// place only when it is complete and on the disk. Removed unless put in place.
class Replacement {
public:
    Replacement(const fs::path& target, std::string_view program_path) {
        static unsigned serial = 0;
        for (;;) {
            path_ = folder_of(target) / ("." + target.filename().string() + "." + std::to_string(::getpid()) + "-" +
                                         std::to_string(++serial) + ".tmp");
            fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ >= 0) return;
            if (errno != EEXIST) fail(errno, program_path, target);
        }
    }
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;
    ~Replacement() {
        if (fd_ >= 0) ::close(fd_);
        if (!placed_) ::unlink(path_.c_str());
    }
    int fd() const { return fd_; }
    // Closes the new file, then renames it over the target; 0 or an errno value.
    int close_and_place(const fs::path& target) {
        int result = ::close(fd_);
        fd_ = -1;
        if (result != 0) return errno;
        if (::rename(path_.c_str(), target.c_str()) != 0) return errno;
        placed_ = true;
        return 0;
    }

private:
    fs::path path_;
    int fd_ = -1;
    bool placed_ = false;
};

// The folder's entry for a renamed file reaches the disk.
int sync_folder(const fs::path& folder) {
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0) return errno;
    if (::fsync(dir.get()) != 0 && errno != EINVAL) return errno;  // EINVAL: not supported here
    return dir.close();
}

class HostFileSystem final : public FileSystem {
public:
    std::string read_file(std::string_view path) override {
        fs::path file = locate(path);
        Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
        if (fd.get() < 0) fail(errno, path, file);
        std::string bytes;
        try {
            struct stat info {};
            if (::fstat(fd.get(), &info) == 0 && info.st_size > 0) bytes.reserve(static_cast<std::size_t>(info.st_size));
            char buffer[65536];
            for (;;) {
                ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
                if (got == 0) break;
                if (got < 0) {
                    if (errno == EINTR) continue;
                    fail(errno, path, file);
                }
                bytes.append(buffer, static_cast<std::size_t>(got));
            }
        } catch (const std::bad_alloc&) {
            throw IoError(code::out_of_memory, std::string(path));
        } catch (const std::length_error&) {
            throw IoError(code::out_of_memory, std::string(path));
        }
        if (int error = fd.close()) fail(error, path, file);
        return bytes;
    }

    void write_file(std::string_view path, std::string_view bytes) override {
        fs::path target = locate(path);
        struct stat old {};
        bool replacing = ::stat(target.c_str(), &old) == 0;
        if (replacing) {
            if (S_ISDIR(old.st_mode)) fail(EISDIR, path, target);
            if (::access(target.c_str(), W_OK) != 0) fail(errno, path, target);
            std::error_code error;
            if (fs::is_symlink(target, error)) {
                fs::path linked = fs::canonical(target, error);  // replace the file, keep the link
                if (!error) target = linked;
            }
        }
        Replacement replacement(target, path);
        int error = write_all(replacement.fd(), bytes);
        if (error == 0 && replacing && ::fchmod(replacement.fd(), old.st_mode & 07777) != 0) error = errno;
        if (error == 0 && ::fsync(replacement.fd()) != 0) error = errno;
        if (error == 0) error = replacement.close_and_place(target);
        if (error == 0) error = sync_folder(folder_of(target));
        if (error != 0) fail(error, path, target);
    }

    std::uintmax_t size_creating(std::string_view path) override {
        fs::path file = locate(path);
        Descriptor fd(::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666));
        if (fd.get() < 0) fail(errno, path, file);
        struct stat info {};
        if (::fstat(fd.get(), &info) != 0) fail(errno, path, file);
        if (int error = fd.close()) fail(error, path, file);
        return static_cast<std::uintmax_t>(info.st_size);
    }

    bool exists(std::string_view path) override {
        fs::path entry = locate(path);
        struct stat info {};
        if (::stat(entry.c_str(), &info) == 0) return true;
        if (errno == ENOENT || errno == ENOTDIR) return false;
        fail(errno, path, entry);
    }

    bool is_directory(std::string_view path) override {
        fs::path entry = locate(path);
        struct stat info {};
        if (::stat(entry.c_str(), &info) == 0) return S_ISDIR(info.st_mode);
        if (errno == ENOENT || errno == ENOTDIR) return false;
        fail(errno, path, entry);
    }

    void make_directory(std::string_view path) override {
        fs::path folder = locate(path);
        if (::mkdir(folder.c_str(), 0777) != 0) fail(errno, path, folder);
    }

    void remove_file(std::string_view path) override {
        fs::path file = locate(path);
        if (::unlink(file.c_str()) != 0) fail(errno, path, file);
    }

    void rename_file(std::string_view from, std::string_view to) override {
        fs::path source = locate(from);
        if (!entry_exists(source)) fail(ENOENT, from, source);
        fs::path target = locate(to);
        if (::rename(source.c_str(), target.c_str()) != 0) fail(errno, to, target);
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
        if (error) fail(error.value(), pattern, folder);
        std::ranges::sort(names, name_before);
        return names;
    }
};

}  // namespace

std::unique_ptr<FileSystem> make_host_file_system() { return std::make_unique<HostFileSystem>(); }

}  // namespace teeward::platform
