#include "system/helper_thread.h"

#include <pthread.h>
#include <sched.h>
#include <signal.h>

#include <utility>

namespace houses {

std::thread start_helper_thread(std::function<void()> work, bool batch) {
  sigset_t blocked, old;
  sigemptyset(&blocked);
  for (int sig : {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGTSTP, SIGCONT, SIGTTOU, SIGTTIN, SIGWINCH,
                  SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2, SIGCHLD}) {
    sigaddset(&blocked, sig);
  }
  // The new thread inherits the mask that is in force while it is created.
  pthread_sigmask(SIG_BLOCK, &blocked, &old);
  std::thread thread([work = std::move(work), batch] {
    if (batch) {
      sched_param no_priority{};
      pthread_setschedparam(pthread_self(), SCHED_BATCH, &no_priority);
    }
    work();
  });
  pthread_sigmask(SIG_SETMASK, &old, nullptr);
  return thread;
}

}  // namespace houses
