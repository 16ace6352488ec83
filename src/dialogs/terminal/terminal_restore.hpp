#pragma once
// Giving the terminal back in the state the program found it, whatever ends the
// program: a normal end, SIGTERM, SIGINT, SIGHUP or SIGQUIT, or a crash (SIGSEGV,
// SIGBUS, SIGFPE, SIGILL, SIGABRT). A signal restores the terminal and then takes
// its default action, so the exit status still tells what happened. A stop
// (SIGTSTP: Ctrl-Z, or kill) gives the terminal back before the program stops; once
// it continues, the full screen is to be taken again.
#include <string>

namespace teeward::dialogs::terminal {

// Keeps the terminal settings of standard input as they are now (before the
// full screen takes over).
void keep_terminal_settings();
// The bytes that leave the full screen: mouse off, keypad and cursor back, the
// normal screen buffer.
void set_leave_sequence(std::string bytes);
// Installs the signal handlers and an exit handler; the full screen is up.
void guard_terminal();
// Writes the leave sequence and restores the kept settings; safe in a signal handler.
void restore_terminal();
// The full screen is down again: the handlers no longer restore anything.
void release_terminal();
// Stops the program as SIGTSTP does, the terminal given back first.
void stop_program();
// The program was stopped and has continued since the last call.
bool take_continued();

}  // namespace teeward::dialogs::terminal
