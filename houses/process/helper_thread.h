// Threads that do a share of the work and leave the signals to the main
// thread: every signal but the faults of their own doing stays blocked in
// them, so that the clean-up always runs where the program's state is kept
// (and is held back by its cleanup::Critical sections).
#pragma once

#include <functional>
#include <thread>

namespace houses {

// Starts `work` on a new thread with all signals but its own faults blocked. With
// `batch`, the thread is scheduled as a batch job: it uses any free
// processor, but a thread of normal priority that wakes up (the one writing
// the results) is not kept waiting for it.
std::thread start_helper_thread(std::function<void()> work, bool batch);

}  // namespace houses
