#pragma once
// A hang-up or a request to end (SIGHUP, SIGTERM; on Windows SIGTERM alone) while
// the program runs its dialogs: the handler only notes the signal, and the dialog
// loops, which notice it at their next wait, end the program the orderly way, so
// that the File Modification Menu saves what it holds first.
namespace teeward::platform {

// Thrown by a wait of the dialogs once a request has come.
struct TerminationRequested {
    int signal;
};

// Installs the handlers; each signal restarts the system call it interrupts, so a
// read or write in progress is not broken off, and is noticed at the next wait.
void catch_termination_requests();
// Whether they are: a service that installs handlers of its own for the signals
// that end a program (the terminal's, which gives the terminal back first) leaves
// these two to the program's, installing them again after its own.
bool termination_requests_caught();
// The signal that asked the program to end, 0 while none has.
int termination_request();
// Throws TerminationRequested when a request has come.
void throw_if_termination_requested();
// "SIGHUP", "SIGTERM", or the number.
const char* signal_name(int signal);

}  // namespace teeward::platform
