/*
 * Numbers come from a counter until it passes the largest Handle, then from the gaps in the
 * ordered set of those in use.
 */
#include "dialogs/handle_pool.hpp"

#include <limits>

#include "platform/io_error.hpp"

namespace teeward::dialogs {

Handle HandlePool::take() {
    constexpr int last = std::numeric_limits<Handle>::max();
    if (next_ <= last) {
        const auto handle = static_cast<Handle>(next_++);
        in_use_.insert(handle);
        return handle;
    }
    Handle free = 1;
    // With 1, 2 and 4 in use, the walk stops at 4 and 3 is free.
    for (const Handle used : in_use_) {
        if (used != free) break;
        if (free == last) throw platform::IoError(platform::code::out_of_memory, "");
        ++free;
    }
    in_use_.insert(free);
    return free;
}

}  // namespace teeward::dialogs
