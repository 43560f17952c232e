// What to undo when the program is stopped by a signal.
//
// Both programs keep two things that must not outlive them: a temporary
// output file that has not yet been renamed into place, and a terminal whose
// settings were changed for single-key reads. SIGINT, SIGQUIT (Ctrl-\ on the
// terminal, like Ctrl-C), SIGTERM and SIGHUP remove the first, restore the
// second and then end the process by the same signal, so that the shell sees
// the usual status 128 + signal number.
#pragma once

#include <signal.h>
#include <termios.h>

#include <span>

namespace houses::termination {

// Keeps the given signals blocked for its lifetime, so that state their
// handlers read is never seen half-written.
class SignalsBlocked {
 public:
  explicit SignalsBlocked(std::span<const int> signals) {
    sigset_t set;
    sigemptyset(&set);
    for (int sig : signals) sigaddset(&set, sig);
    sigprocmask(SIG_BLOCK, &set, &old_);
  }
  ~SignalsBlocked() { sigprocmask(SIG_SETMASK, &old_, nullptr); }
  SignalsBlocked(const SignalsBlocked&) = delete;
  SignalsBlocked& operator=(const SignalsBlocked&) = delete;

 private:
  sigset_t old_;
};

// Installs the handlers for SIGINT, SIGQUIT, SIGTERM and SIGHUP (once; later
// calls do nothing) and ignores SIGPIPE, so that a console that goes away
// shows up as a failed write instead of killing the program half way through
// a file.
void install_handlers();

// The temporary file to remove if a signal arrives; the path is copied.
// Paths longer than PATH_MAX are not remembered.
void remember_temp_file(const char* path);
void forget_temp_file();

// The terminal settings to put back on `fd` if a signal arrives.
void remember_terminal(int fd, const termios& settings);
void forget_terminal();

// Puts the remembered terminal settings back now (async-signal-safe); used
// by the suspend handler before the process stops.
void restore_terminal();

}  // namespace houses::termination
