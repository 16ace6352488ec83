/*
 * A signal handler stores the signal's number in one flag, which ordinary code then polls or turns
 * into an exception.
 */
#include "platform/termination_request.hpp"

#include <csignal>
#include <string>

namespace teeward::platform {

namespace {

// Of a type a handler may write; a later signal overwrites it and nothing resets it, so
// throw_if_termination_requested throws again at each later call.
volatile std::sig_atomic_t requested = 0;
bool caught = false;

extern "C" void note_request(int signal) { requested = signal; }

}  // namespace

void catch_termination_requests() {
    caught = true;
#ifdef SIGHUP
    struct sigaction action {};
    action.sa_handler = note_request;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGHUP, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
#else
    std::signal(SIGTERM, note_request);
#endif
}

bool termination_requests_caught() { return caught; }

int termination_request() { return requested; }

void throw_if_termination_requested() {
    if (const int signal = requested) throw TerminationRequested{signal};
}

const char* signal_name(int signal) {
#ifdef SIGHUP
    if (signal == SIGHUP) return "SIGHUP";
#endif
    if (signal == SIGTERM) return "SIGTERM";
    // Keeps the text alive after the return, until this thread's next unnamed signal.
    static thread_local std::string number;
    number = std::to_string(signal);
    return number.c_str();
}

}  // namespace teeward::platform
