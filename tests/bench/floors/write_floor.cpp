// The floor of writing a folder of pages: the files of one folder written into
// another the way the program writes the files a user names, and nothing else: each
// whole to a new hidden file beside its old one and renamed over it, the old file
// held until then and let go by two threads of its own (the last close of a replaced
// file frees its blocks, which can wait for the disk). With --plain, each file is
// written and renamed over its old one, no more.
//
// usage: teeward_write_floor [--plain] FROM_FOLDER TO_FOLDER
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Page {
    std::string name;
    std::string bytes;
};

[[noreturn]] void die(const std::string& what) {
    std::fprintf(stderr, "teeward_write_floor: %s: %s\n", what.c_str(), std::strerror(errno));
    std::exit(1);
}

std::vector<Page> read_folder(const fs::path& folder) {
    std::vector<Page> pages;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        pages.push_back({entry.path().filename().string(),
                         std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())});
    }
    return pages;
}

// Descriptors closed by two threads, as they come.
class Closer {
public:
    void close_later(int fd) {
        {
            const std::lock_guard lock(mutex_);
            waiting_.push_back(fd);
        }
        ready_.notify_one();
    }

private:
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

    std::mutex mutex_;
    std::condition_variable_any ready_;
    std::deque<int> waiting_;
    std::vector<std::jthread> threads_ = [this] {
        std::vector<std::jthread> threads;
        for (int i = 0; i < 2; ++i) threads.emplace_back([this](std::stop_token stop) { close_waiting(stop); });
        return threads;
    }();
};

void write_page(const fs::path& folder, const Page& page, unsigned serial, Closer* closer) {
    const fs::path target = folder / page.name;
    const fs::path temporary = folder / ("." + page.name + "." + std::to_string(::getpid()) + "-" +
                                         std::to_string(serial) + ".tmp");
    const int held = closer != nullptr ? ::open(target.c_str(), O_PATH | O_CLOEXEC) : -1;
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) die(temporary.string());
    for (std::string_view rest = page.bytes; !rest.empty();) {
        const ssize_t written = ::write(fd, rest.data(), rest.size());
        if (written < 0 && errno != EINTR) die(temporary.string());
        if (written > 0) rest.remove_prefix(static_cast<std::size_t>(written));
    }
    if (::close(fd) != 0) die(temporary.string());
    if (::rename(temporary.c_str(), target.c_str()) != 0) die(target.string());
    if (held >= 0) closer->close_later(held);
}

}  // namespace

int main(int argc, char** argv) {
    const bool plain = argc == 4 && std::string_view(argv[1]) == "--plain";
    if (argc != 3 && !plain) {
        std::fprintf(stderr, "usage: teeward_write_floor [--plain] FROM_FOLDER TO_FOLDER\n");
        return 2;
    }
    const std::vector<Page> pages = read_folder(argv[argc - 2]);
    const fs::path to = argv[argc - 1];
    fs::create_directories(to);
    std::optional<Closer> closer;
    if (!plain) closer.emplace();
    unsigned serial = 0;
    for (const Page& page : pages) write_page(to, page, ++serial, closer ? &*closer : nullptr);
    return 0;
}
