// Critical sections of the clean-up chain on POSIX systems: the signals
// whose handlers run the chain are held back.
#include <signal.h>

#include "process/cleanup.h"

namespace houses::cleanup {
namespace {

// The depth of nested Critical sections and the signal mask from before the
// outermost one. Only the program's own flow touches them.
int critical_depth = 0;
sigset_t mask_before;

}  // namespace

Critical::Critical() {
  if (critical_depth++ > 0) return;
  // Every signal is held back, not only the fatal ones: the suspend handler
  // reads the terminal's state too. SIGKILL and SIGSTOP cannot be, and a
  // fault inside the section still ends the program. SIGTTOU and SIGTTIN stay
  // as they are, so that a program in the background still stops before it
  // changes the terminal's settings under the shell.
  sigset_t all;
  sigfillset(&all);
  sigdelset(&all, SIGTTOU);
  sigdelset(&all, SIGTTIN);
  sigprocmask(SIG_BLOCK, &all, &mask_before);
}

Critical::~Critical() {
  if (--critical_depth > 0) return;
  sigprocmask(SIG_SETMASK, &mask_before, nullptr);
}

}  // namespace houses::cleanup
