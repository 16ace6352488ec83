// The set's lock files on this system: flock locks (set_lock.hpp says why).
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/types.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>

#include "platform/descriptor.hpp"
#include "platform/set_lock.hpp"

namespace teeward::platform {

namespace {

int flock_waiting(int fd, int operation) {
    while (::flock(fd, operation) != 0) {
        if (errno != EINTR) return errno;
    }
    return 0;
}

class PosixLockFile final : public LockFile {
public:
    PosixLockFile(std::filesystem::path file, int fd) : file_(std::move(file)), fd_(fd) {}
    ~PosixLockFile() override { ::close(fd_); }
    PosixLockFile(const PosixLockFile&) = delete;
    PosixLockFile& operator=(const PosixLockFile&) = delete;

    Hold try_lock() override {
        int error = flock_waiting(fd_, LOCK_EX | LOCK_NB);
        if (error == EBADF && !writable_ && reopen_for_writing()) error = flock_waiting(fd_, LOCK_EX | LOCK_NB);
        if (error == 0) return Hold::taken;
        return error == EWOULDBLOCK ? Hold::held_by_other : Hold::not_available;
    }

    bool wait_lock(bool shared) override {
        int error = flock_waiting(fd_, shared ? LOCK_SH : LOCK_EX);
        if (error == EBADF && !writable_ && reopen_for_writing()) error = flock_waiting(fd_, shared ? LOCK_SH : LOCK_EX);
        return error == 0;
    }

    void unlock() override { ::flock(fd_, LOCK_UN); }

    void write_text(std::string_view text) override {
        // Through a descriptor of its own, closed at once, so that the file is not
        // held open for writing. Written over the old text, then cut to its length:
        // a reader finds the old text, the new one or a mix of the two.
        Descriptor out(::open(file_.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW));
        if (!out.is_open()) return;
        const ssize_t written = ::pwrite(out.get(), text.data(), text.size(), 0);
        if (written == static_cast<ssize_t>(text.size())) (void)::ftruncate(out.get(), written);
    }

    std::string read_text() override {
        std::array<char, 1024> bytes{};
        const ssize_t got = ::pread(fd_, bytes.data(), bytes.size(), 0);
        return got > 0 ? std::string(bytes.data(), static_cast<std::size_t>(got)) : std::string();
    }

private:
    // Where an exclusive lock needs write access (NFS): the same file, for writing.
    bool reopen_for_writing() {
        const int fd = ::open(file_.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0) return false;
        ::close(fd_);
        fd_ = fd;
        writable_ = true;
        return true;
    }

    std::filesystem::path file_;
    int fd_;
    bool writable_ = false;
};

std::string user_name() {
    std::array<char, 4096> buffer{};
    struct passwd entry {};
    struct passwd* found = nullptr;
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr) {
        return found->pw_name;
    }
    if (const char* name = std::getenv("USER")) return name;
    return std::to_string(::geteuid());
}

}  // namespace

std::unique_ptr<LockFile> LockFile::open(const std::filesystem::path& file, bool create) {
    if (create) {
        // A folder that may not be written may still hold the file, made by another.
        Descriptor made(::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666));
    }
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return nullptr;
    return std::make_unique<PosixLockFile>(file, fd);
}

LockHolder this_program() {
    LockHolder holder;
    std::array<char, HOST_NAME_MAX + 1> host{};
    if (::gethostname(host.data(), host.size() - 1) == 0) holder.computer = host.data();
    holder.user = user_name();
    holder.process = static_cast<std::int64_t>(::getpid());
    const std::time_t now = std::time(nullptr);
    struct tm local {};
    std::array<char, 32> since{};
    if (::localtime_r(&now, &local) != nullptr &&
        std::strftime(since.data(), since.size(), "%Y-%m-%d %H:%M:%S", &local) > 0) {
        holder.since = since.data();
    }
    return holder;
}

}  // namespace teeward::platform
