#include "process/helper_thread.h"

#include <pthread.h>
#include <sched.h>
#include <signal.h>

#include <utility>

namespace houses {

namespace {

#if defined(__linux__)
// The helpers' stacks: their work needs little, and stacks of the default
// size (that of the main thread, often 8 MiB) are mapped and unmapped anew
// for every thread, which every other running thread then has to notice.
constexpr std::size_t kHelperStack = std::size_t{1} << 20;

void use_small_stacks() {
  static const bool done = [] {
    pthread_attr_t attr;
    if (pthread_getattr_default_np(&attr) != 0) return false;
    std::size_t size = 0;
    if (pthread_attr_getstacksize(&attr, &size) == 0 && size > kHelperStack) {
      pthread_attr_setstacksize(&attr, kHelperStack);
      pthread_setattr_default_np(&attr);
    }
    pthread_attr_destroy(&attr);
    return true;
  }();
  (void)done;
}
#else
void use_small_stacks() {}  // the defaults of a system without these calls
#endif

}  // namespace

std::thread start_helper_thread(std::function<void()> work, bool batch) {
  use_small_stacks();
  // Every signal sent to the process goes to the main thread, where the
  // handlers' clean-up waits for the end of a cleanup::Critical section; only
  // the faults a thread causes itself, which cannot wait, stay open here.
  sigset_t blocked, old;
  sigfillset(&blocked);
  for (int fault : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS}) sigdelset(&blocked, fault);
  // The new thread inherits the mask that is in force while it is created.
  pthread_sigmask(SIG_BLOCK, &blocked, &old);
  std::thread thread([work = std::move(work), batch] {
#if defined(__linux__)
    if (batch) {
      sched_param no_priority{};
      pthread_setschedparam(pthread_self(), SCHED_BATCH, &no_priority);
    }
#else
    (void)batch;
#endif
    work();
  });
  pthread_sigmask(SIG_SETMASK, &old, nullptr);
  return thread;
}

}  // namespace houses
