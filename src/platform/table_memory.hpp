#pragma once
// Memory for a large table that is filled whole as soon as it is made, such as the
// game table of a data file set: on Linux it is mapped with its pages already
// present, so that filling it takes no page fault per page.
#include <cstddef>
#include <new>

namespace teeward::platform {

// At least bytes of memory aligned for any object; throws std::bad_alloc.
void* allocate_table(std::size_t bytes);
// Frees what allocate_table gave for the same number of bytes.
void free_table(void* memory, std::size_t bytes) noexcept;

// The allocator of a container held in such memory.
template <class T>
struct TableAllocator {
    using value_type = T;
    TableAllocator() = default;
    template <class U>
    TableAllocator(const TableAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) {
        if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(allocate_table(n * sizeof(T)));
    }
    void deallocate(T* memory, std::size_t n) noexcept { free_table(memory, n * sizeof(T)); }
    template <class U>
    bool operator==(const TableAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace teeward::platform
