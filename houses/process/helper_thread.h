// Threads that do a share of the work and leave the signals to the main
// thread: every signal but the faults of their own doing stays blocked in
// them, so that the clean-up always runs where the program's state is kept
// (and is held back by its cleanup::Critical sections).
//
// The threads cost only what their creator sets up for them: a thread
// frees nothing (so that one whose work allocates nothing never makes the C
// library set up a memory pool for it), and where the system allows, their
// stacks are mapped together before the first starts, and unmapped together
// after the last has ended, so that no running thread has to notice another
// one's stack appear or go.
#pragma once

#include <functional>
#include <memory>

namespace houses {

class HelperThreads {
 public:
  // Starts `count` threads, each running `work(k)` with its number k from 0,
  // or as many of them as the system starts (none in a build without
  // threads, or with a limit reached). With `batch`, they are scheduled as
  // batch jobs: they use any free processor, but a thread of normal priority
  // that wakes up (the one writing the results) is not kept waiting for them.
  HelperThreads(int count, std::function<void(int k)> work, bool batch);
  HelperThreads() noexcept;
  HelperThreads(HelperThreads&& other) noexcept;
  HelperThreads& operator=(HelperThreads&& other) noexcept;  // joins the threads it held
  ~HelperThreads();                                          // joins the threads

  // The threads that were started.
  int started() const noexcept;
  // Waits for the work of every thread to end.
  void join();

  struct State;  // what each system keeps of its threads

 private:
  struct Free {
    void operator()(State* state) const noexcept;
  };
  std::unique_ptr<State, Free> state_;
};

}  // namespace houses
