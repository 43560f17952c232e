#include "process/helper_thread.h"

#include <pthread.h>
#include <sched.h>
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <utility>
#include <vector>

namespace houses {

namespace {

// A helper's stack: their work needs little, and a stack of the default size
// (that of the main thread, often 8 MiB) is more to map for every thread.
constexpr std::size_t kHelperStack = std::size_t{1} << 20;

}  // namespace

struct HelperThreads::State {
  struct Start {
    State* state;
    int k;
  };

  std::function<void(int)> work;
  bool batch = false;
  std::vector<Start> starts;  // what each thread is given, kept until it is joined
  std::vector<pthread_t> threads;
  // Every thread's stack, each above a guard page, in one mapping (none
  // where it could not be made).
  char* stacks = nullptr;
  std::size_t stacks_size = 0;

  ~State() {
    if (stacks != nullptr) munmap(stacks, stacks_size);
  }
};

namespace {

void* run(void* argument) {
  const auto& start = *static_cast<const HelperThreads::State::Start*>(argument);
#if defined(__linux__)
  if (start.state->batch) {
    sched_param no_priority{};
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &no_priority);
  }
#endif
  start.state->work(start.k);
  return nullptr;
}

#if defined(__linux__)
// The stacks of `count` threads in one mapping, each with a guard page below
// it; a stack given to the C library this way is also not handed back to
// the system page by page as its thread ends (which every other running
// thread would have to notice), but with the mapping, once.
void map_stacks(HelperThreads::State& state, int count) {
  const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  const std::size_t each = page + kHelperStack;
  const std::size_t size = each * static_cast<std::size_t>(count);
  void* mapped = mmap(nullptr, size, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
  if (mapped == MAP_FAILED) return;
  state.stacks = static_cast<char*>(mapped);
  state.stacks_size = size;
  for (int k = 0; k < count; ++k) {
    if (mprotect(state.stacks + each * static_cast<std::size_t>(k) + page, kHelperStack,
                 PROT_READ | PROT_WRITE) != 0) {
      munmap(state.stacks, size);
      state.stacks = nullptr;
      return;
    }
  }
}

bool use_mapped_stack(const HelperThreads::State& state, int k, pthread_attr_t& attr) {
  if (state.stacks == nullptr) return false;
  const std::size_t each = static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) + kHelperStack;
  char* stack = state.stacks + each * static_cast<std::size_t>(k) + (each - kHelperStack);
  return pthread_attr_setstack(&attr, stack, kHelperStack) == 0;
}
#else
void map_stacks(HelperThreads::State&, int) {}  // the system's own stacks
bool use_mapped_stack(const HelperThreads::State&, int, pthread_attr_t&) { return false; }
#endif

}  // namespace

HelperThreads::HelperThreads(int count, std::function<void(int k)> work, bool batch) {
  if (count <= 0) return;
  state_.reset(new State);
  State& state = *state_;
  state.work = std::move(work);
  state.batch = batch;
  state.starts.reserve(static_cast<std::size_t>(count));
  state.threads.reserve(static_cast<std::size_t>(count));
  map_stacks(state, count);
  // Every signal sent to the process goes to the main thread, where the
  // handlers' clean-up waits for the end of a cleanup::Critical section; only
  // the faults a thread causes itself, which cannot wait, stay open here.
  sigset_t blocked, old;
  sigfillset(&blocked);
  for (int fault : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS}) sigdelset(&blocked, fault);
  // A new thread inherits the mask that is in force while it is created.
  pthread_sigmask(SIG_BLOCK, &blocked, &old);
  for (int k = 0; k < count; ++k) {
    pthread_attr_t attr;
    if (pthread_attr_init(&attr) != 0) break;
    std::size_t size = 0;
    if (!use_mapped_stack(state, k, attr) && pthread_attr_getstacksize(&attr, &size) == 0 &&
        size > kHelperStack) {
      pthread_attr_setstacksize(&attr, kHelperStack);
    }
    state.starts.push_back({&state, k});
    pthread_t thread;
    const int error = pthread_create(&thread, &attr, run, &state.starts.back());
    pthread_attr_destroy(&attr);
    if (error != 0) break;
    state.threads.push_back(thread);
  }
  pthread_sigmask(SIG_SETMASK, &old, nullptr);
}

void HelperThreads::Free::operator()(State* state) const noexcept { delete state; }

int HelperThreads::started() const noexcept {
  return state_ ? static_cast<int>(state_->threads.size()) : 0;
}

void HelperThreads::join() {
  if (!state_) return;
  for (pthread_t thread : state_->threads) pthread_join(thread, nullptr);
  state_.reset();
}

}  // namespace houses
