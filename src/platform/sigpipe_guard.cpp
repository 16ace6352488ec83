#include "platform/sigpipe_guard.hpp"

#include <pthread.h>

#include <ctime>

namespace teeward::platform {

SigpipeGuard::SigpipeGuard() {
    sigemptyset(&sigpipe_);
    sigaddset(&sigpipe_, SIGPIPE);
    sigset_t pending;
    sigpending(&pending);
    was_pending_ = sigismember(&pending, SIGPIPE) == 1;
    pthread_sigmask(SIG_BLOCK, &sigpipe_, &previous_);
}

SigpipeGuard::~SigpipeGuard() {
    // A SIGPIPE that was pending before belongs to someone else and stays.
    if (!was_pending_) {
        const timespec no_wait{};
        while (sigtimedwait(&sigpipe_, nullptr, &no_wait) == SIGPIPE) {
        }
    }
    pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

}  // namespace teeward::platform
