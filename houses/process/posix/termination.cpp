#include "process/termination.h"

#include <signal.h>
#include <unistd.h>

#include "process/cleanup.h"

namespace houses::termination {
namespace {

// The signals whose default action ends the process, less SIGKILL (which
// cannot be caught) and SIGPIPE (ignored); the real-time signals are added
// at run time, since their range is only known then.
constexpr int kFatalSignals[] = {
    SIGHUP,    SIGINT,  SIGQUIT, SIGILL,  SIGTRAP, SIGABRT, SIGBUS,    SIGFPE,  SIGUSR1,
    SIGSEGV,   SIGUSR2, SIGALRM, SIGTERM, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGSYS,
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
#ifdef SIGIO
    SIGIO,
#endif
#if defined(SIGPOLL) && (!defined(SIGIO) || SIGPOLL != SIGIO)
    SIGPOLL,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGEMT
    SIGEMT,
#endif
#ifdef SIGLOST
    SIGLOST,
#endif
};

// The kernel sends SIGXFSZ for the file-size limit as if the process had
// sent it to itself with kill(); another process's kill() carries that
// process's id, and raise() is SI_TKILL.
bool from_file_size_limit(int sig, const siginfo_t* info) {
  return sig == SIGXFSZ && info != nullptr && info->si_code == SI_USER && info->si_pid == getpid();
}

void on_fatal_signal(int sig, siginfo_t* info, void*) {
  if (from_file_size_limit(sig, info)) return;
  cleanup::run_all();
  // End by the same signal, with its default action, so that the parent sees
  // how the program ended.
  struct sigaction default_action {};
  default_action.sa_handler = SIG_DFL;
  sigemptyset(&default_action.sa_mask);
  sigaction(sig, &default_action, nullptr);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, sig);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(sig);
}

// Sets the handler and reads the old action in one call; a signal that was
// ignored gets its SIG_IGN back. Called with every signal blocked, so that
// none is handled in between: one that arrives then stays pending, and
// setting SIG_IGN again discards it, as it would have been.
void install(int sig, const struct sigaction& action) {
  struct sigaction previous {};
  if (sigaction(sig, &action, &previous) != 0) return;
  if (!(previous.sa_flags & SA_SIGINFO) && previous.sa_handler == SIG_IGN) {
    sigaction(sig, &previous, nullptr);
  }
}

}  // namespace

void install_handlers() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  struct sigaction action {};
  action.sa_sigaction = on_fatal_signal;
  // The clean-up is not interrupted by a second signal; no SA_RESTART, so
  // that a write past the file-size limit returns its error at once.
  sigfillset(&action.sa_mask);
  action.sa_flags = SA_SIGINFO;
  sigset_t all, before;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &before);
  for (int sig : kFatalSignals) install(sig, action);
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) install(sig, action);
  signal(SIGPIPE, SIG_IGN);
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

}  // namespace houses::termination
