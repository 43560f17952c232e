// Threads that do a share of the work and leave the signals to the main
// thread: every signal but the faults of their own doing stays blocked in
// them, so that the clean-up always runs where the program's state is kept
// (and is held back by its cleanup::Critical sections).
//
// A helper thread costs its creator one allocation and nothing else: the
// thread itself frees nothing, so that one whose work allocates nothing
// never makes the C library set up a memory pool for it.
#pragma once

#include <functional>
#include <memory>

namespace houses {

class HelperThread {
 public:
  HelperThread() noexcept;
  HelperThread(HelperThread&& other) noexcept;
  HelperThread& operator=(HelperThread&& other) noexcept;  // joins the thread it held
  ~HelperThread();                                         // joins the thread

  bool joinable() const noexcept { return state_ != nullptr; }
  // Waits for the work to end.
  void join();

  struct State;  // what each system keeps of its thread

 private:
  struct Free {
    void operator()(State* state) const noexcept;
  };
  explicit HelperThread(State* state) noexcept;
  friend HelperThread start_helper_thread(std::function<void()> work, bool batch);

  std::unique_ptr<State, Free> state_;
};

// Starts `work` on a new thread with all signals but its own faults blocked. With
// `batch`, the thread is scheduled as a batch job: it uses any free
// processor, but a thread of normal priority that wakes up (the one writing
// the results) is not kept waiting for it. Throws std::system_error when the
// system starts no thread (a limit reached, or a build without threads).
HelperThread start_helper_thread(std::function<void()> work, bool batch);

}  // namespace houses
