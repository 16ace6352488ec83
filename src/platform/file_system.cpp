/*
 * Gives a file system the parts of the interface it need not write itself: guards that lock
 * nothing, and byte sources that first read the whole content through read_file or read_recovered
 * and then hand it out from memory.
 */
#include "platform/file_system.hpp"

#include <algorithm>
#include <utility>

namespace teeward::platform {
namespace {

class HeldBytes final : public ByteSource {
public:
    explicit HeldBytes(std::string bytes) : bytes_(std::move(bytes)) {}

    std::size_t read(char* into, std::size_t most) override {
        // At the end of the bytes n is 0, so nothing is copied and the reader gets the 0 that
        // tells it to stop.
        const std::size_t n = std::min(most, bytes_.size() - taken_);
        std::copy_n(bytes_.data() + taken_, n, into);
        taken_ += n;
        return n;
    }

private:
    std::string bytes_;
    std::size_t taken_ = 0;
};

}  // namespace

SetHold FileSystem::hold_set(std::string_view) { return {std::make_unique<SetGuard>(), std::nullopt}; }

std::unique_ptr<SetGuard> FileSystem::stay_commits(std::string_view) { return std::make_unique<SetGuard>(); }

std::unique_ptr<ByteSource> source_of(std::string bytes) { return std::make_unique<HeldBytes>(std::move(bytes)); }

std::unique_ptr<ByteSource> FileSystem::open_file(std::string_view path) { return source_of(read_file(path)); }

std::unique_ptr<ByteSource> FileSystem::open_recovered(std::string_view base_path, std::string_view path) {
    return source_of(read_recovered(base_path, path));
}

}  // namespace teeward::platform
