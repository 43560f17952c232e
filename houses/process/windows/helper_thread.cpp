// Helper threads on Windows. Console events arrive on a thread of their own
// (termination.cpp), so there is no signal mask to set. What a new thread
// does need is the x87 unit's precision: the core's extended expressions
// rely on the 64-bit significand, and a thread is not promised the control
// word of the thread that made it, so it is set before the work starts.
#include "process/helper_thread.h"

#include <windows.h>

#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace houses {

struct HelperThreads::State {
  std::vector<std::thread> threads;
};

namespace {

void use_extended_precision() {
  unsigned short control;
  __asm__ volatile("fnstcw %0" : "=m"(control));
  control = static_cast<unsigned short>((control & ~0x0300u) | 0x0300u);  // precision: 64 bits
  __asm__ volatile("fldcw %0" : : "m"(control));
}

}  // namespace

HelperThreads::HelperThreads(int count, std::function<void(int k)> work, bool batch) {
  if (count <= 0) return;
  state_.reset(new State);
  state_->threads.reserve(static_cast<std::size_t>(count));
  for (int k = 0; k < count; ++k) {
    try {
      state_->threads.emplace_back([work, batch, k] {
        use_extended_precision();
        // Below normal: the thread writing the results is not kept waiting.
        if (batch) SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_BELOW_NORMAL);
        work(k);
      });
    } catch (const std::system_error&) {
      break;
    }
  }
}

void HelperThreads::Free::operator()(State* state) const noexcept { delete state; }

int HelperThreads::started() const noexcept {
  return state_ ? static_cast<int>(state_->threads.size()) : 0;
}

void HelperThreads::join() {
  if (!state_) return;
  for (std::thread& thread : state_->threads) thread.join();
  state_.reset();
}

}  // namespace houses
