#include "process/helper_thread.h"

#include <pthread.h>
#include <sched.h>
#include <signal.h>

#include <system_error>
#include <utility>

namespace houses {

// What the thread runs, kept (and freed) by its creator.
struct HelperThread::State {
  std::function<void()> work;
  bool batch;
  pthread_t thread;
};

namespace {

// The helpers' stacks: their work needs little, and a stack of the default
// size (that of the main thread, often 8 MiB) is more to map for every thread.
constexpr std::size_t kHelperStack = std::size_t{1} << 20;

void* run(void* argument) {
  const auto& state = *static_cast<const HelperThread::State*>(argument);
#if defined(__linux__)
  if (state.batch) {
    sched_param no_priority{};
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &no_priority);
  }
#endif
  state.work();
  return nullptr;
}

}  // namespace

void HelperThread::Free::operator()(State* state) const noexcept { delete state; }

void HelperThread::join() {
  pthread_join(state_->thread, nullptr);
  state_.reset();
}

HelperThread start_helper_thread(std::function<void()> work, bool batch) {
  auto state = std::make_unique<HelperThread::State>();
  state->work = std::move(work);
  state->batch = batch;
  pthread_attr_t attr;
  if (const int error = pthread_attr_init(&attr)) {
    throw std::system_error(error, std::generic_category(), "pthread_attr_init");
  }
  std::size_t size = 0;
  if (pthread_attr_getstacksize(&attr, &size) == 0 && size > kHelperStack) {
    pthread_attr_setstacksize(&attr, kHelperStack);
  }
  // Every signal sent to the process goes to the main thread, where the
  // handlers' clean-up waits for the end of a cleanup::Critical section; only
  // the faults a thread causes itself, which cannot wait, stay open here.
  sigset_t blocked, old;
  sigfillset(&blocked);
  for (int fault : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS}) sigdelset(&blocked, fault);
  // The new thread inherits the mask that is in force while it is created.
  pthread_sigmask(SIG_BLOCK, &blocked, &old);
  const int error = pthread_create(&state->thread, &attr, run, state.get());
  pthread_sigmask(SIG_SETMASK, &old, nullptr);
  pthread_attr_destroy(&attr);
  if (error != 0) throw std::system_error(error, std::generic_category(), "pthread_create");
  return HelperThread(state.release());
}

}  // namespace houses
