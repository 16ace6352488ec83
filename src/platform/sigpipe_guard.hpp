#pragma once
// While it lives, a write to a pipe or device whose reader has gone fails with EPIPE
// instead of ending the program with SIGPIPE. The signal such a write raises is
// consumed before the old signal mask returns.
#include <csignal>

namespace teeward::platform {

class SigpipeGuard {
public:
    SigpipeGuard();
    SigpipeGuard(const SigpipeGuard&) = delete;
    SigpipeGuard& operator=(const SigpipeGuard&) = delete;
    ~SigpipeGuard();

private:
    sigset_t sigpipe_{};
    sigset_t previous_{};
    bool was_pending_ = false;
};

}  // namespace teeward::platform
