// Helper threads on Windows. Console events arrive on a thread of their own
// (termination.cpp), so there is no signal mask to set. What a new thread
// does need is the x87 unit's precision: the core's extended expressions
// rely on the 64-bit significand, and a thread is not promised the control
// word of the thread that made it, so it is set before the work starts.
#include "process/helper_thread.h"

#include <windows.h>

#include <thread>
#include <utility>

namespace houses {

struct HelperThread::State {
  std::thread thread;
};

namespace {

void use_extended_precision() {
  unsigned short control;
  __asm__ volatile("fnstcw %0" : "=m"(control));
  control = static_cast<unsigned short>((control & ~0x0300u) | 0x0300u);  // precision: 64 bits
  __asm__ volatile("fldcw %0" : : "m"(control));
}

}  // namespace

void HelperThread::Free::operator()(State* state) const noexcept { delete state; }

void HelperThread::join() {
  state_->thread.join();
  state_.reset();
}

HelperThread start_helper_thread(std::function<void()> work, bool batch) {
  auto state = std::make_unique<HelperThread::State>();
  state->thread = std::thread([work = std::move(work), batch] {
    use_extended_precision();
    // Below normal: the thread writing the results is not kept waiting.
    if (batch) SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_BELOW_NORMAL);
    work();
  });
  return HelperThread(state.release());
}

}  // namespace houses
