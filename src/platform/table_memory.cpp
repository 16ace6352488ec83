#include "platform/table_memory.hpp"

#if defined(__linux__)
#include <sys/mman.h>

#include <mutex>
#include <utility>
#endif

namespace teeward::platform {
namespace {

#if defined(__linux__)
// Below this a table comes from the ordinary heap, which holds small blocks better.
constexpr std::size_t mapped_from = 256 * 1024;

// The last table freed, kept for the next one of the same size: a set loaded
// again takes its memory back at once instead of having new pages made present.
std::mutex spare_mutex;
void* spare = nullptr;
std::size_t spare_bytes = 0;
#endif

}  // namespace

void* allocate_table(std::size_t bytes) {
#if defined(__linux__)
    if (bytes >= mapped_from) {
        {
            const std::lock_guard lock(spare_mutex);
            if (spare != nullptr && spare_bytes == bytes) return std::exchange(spare, nullptr);
        }
        void* memory = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
        if (memory == MAP_FAILED) throw std::bad_alloc();
        return memory;
    }
#endif
    return ::operator new(bytes);
}

void free_table(void* memory, [[maybe_unused]] std::size_t bytes) noexcept {
#if defined(__linux__)
    if (bytes >= mapped_from) {
        void* unmapped = memory;
        std::size_t unmapped_bytes = bytes;
        {
            const std::lock_guard lock(spare_mutex);
            std::swap(spare, unmapped);
            std::swap(spare_bytes, unmapped_bytes);
        }
        if (unmapped != nullptr) ::munmap(unmapped, unmapped_bytes);
        return;
    }
#endif
    ::operator delete(memory);  // unsized: clang offers the sized form only with -fsized-deallocation
}

}  // namespace teeward::platform
