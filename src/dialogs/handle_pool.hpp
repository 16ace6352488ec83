#pragma once
// The handles of windows and controls, one numbering for both: 1, 2, 3, ... in
// creation order. A destroyed handle is not given again while unused numbers up to
// 32767 remain, so that every handle in a transcript names one window or control;
// after that the lowest free one is reused.
#include <set>

#include "dialogs/dialog_types.hpp"

namespace teeward::dialogs {

class HandlePool {
public:
    // Throws platform::IoError with code 7 (out of memory) when all are in use.
    Handle take();
    void give_back(Handle handle) { in_use_.erase(handle); }

private:
    std::set<Handle> in_use_;
    int next_ = 1;
};

}  // namespace teeward::dialogs
