// The signals the end-to-end tests send to see a program end cleanly.
#pragma once

#include <signal.h>
#include <sys/resource.h>

#include <vector>

namespace houses::testing {

// Every signal whose default action ends a process, less SIGKILL (which
// cannot be caught) and SIGPIPE (which the programs ignore), with real-time
// signals at both ends of their range and one between.
inline std::vector<int> fatal_signals() {
  return {SIGHUP,    SIGINT,  SIGQUIT, SIGILL,  SIGTRAP, SIGABRT,   SIGBUS,       SIGFPE,
          SIGUSR1,   SIGSEGV, SIGUSR2, SIGALRM, SIGTERM, SIGSTKFLT, SIGXCPU,      SIGXFSZ,
          SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGSYS,  SIGRTMIN,  SIGRTMIN + 5, SIGRTMAX};
}

// For a hook before exec: the signals that dump core leave no core file.
inline void without_core_dumps() {
  rlimit none{0, 0};
  setrlimit(RLIMIT_CORE, &none);
}

}  // namespace houses::testing
