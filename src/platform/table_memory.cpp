#include "platform/table_memory.hpp"

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace teeward::platform {
namespace {

// Below this a table comes from the ordinary heap, which holds small blocks better.
constexpr std::size_t mapped_from = 256 * 1024;

}  // namespace

void* allocate_table(std::size_t bytes) {
#if defined(__linux__)
    if (bytes >= mapped_from) {
        void* memory = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
        if (memory == MAP_FAILED) throw std::bad_alloc();
        return memory;
    }
#endif
    return ::operator new(bytes);
}

void free_table(void* memory, std::size_t bytes) noexcept {
#if defined(__linux__)
    if (bytes >= mapped_from) {
        ::munmap(memory, bytes);
        return;
    }
#endif
    ::operator delete(memory, bytes);
}

}  // namespace teeward::platform
