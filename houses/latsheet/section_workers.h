// The sections of a table computed and formatted on worker threads, and
// handed over in the grid's order as they are finished.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "core/house_division.h"
#include "latsheet/grid.h"
#include "latsheet/section.h"
#include "latsheet/table_format.h"
#include "process/helper_thread.h"

namespace houses::latsheet {

// Called with a section's index as its computation begins (on the thread
// that computes it; the indices begin in increasing order).
using SectionBegun = std::function<void(int index)>;

class SectionWorkers {
 public:
  // Up to `threads` threads, this one among them: with 1 or fewer, take()
  // computes each section itself. take() hands over `run_bytes` at a time.
  SectionWorkers(const Grid& grid, Format format, int threads, SectionBegun begun,
                 std::size_t run_bytes);
  ~SectionWorkers();  // stops the workers and waits for them
  SectionWorkers(const SectionWorkers&) = delete;
  SectionWorkers& operator=(const SectionWorkers&) = delete;

  bool all_taken() const { return taken_ == count_; }
  // The bytes of the next sections in the grid's order, the run's bytes or
  // more (less only where the table ends), valid until the next call. While
  // they are not all finished this thread computes sections too, and waits
  // only when every section is begun. Only call it while not all_taken().
  std::string_view take();

 private:
  // What a thread computes a section with, prepared before the workers
  // start so that they allocate nothing.
  struct Scratch {
    Section section;
    std::string bytes;
  };

  void compute(int index, Scratch& scratch, std::string& bytes) const;
  bool compute_next(Scratch& scratch);
  void work(Scratch& scratch);
  char* slot(int index) const { return slots_.get() + static_cast<std::size_t>(index) * slot_; }
  std::string_view take_alone();

  const Grid grid_;
  const Format format_;
  const int count_;
  const SectionBegun begun_;
  const std::size_t run_bytes_;
  const std::size_t slot_;           // the most bytes a section takes
  std::vector<LatitudeTerms> rows_;  // the latitude terms of every row, once for the run
  std::vector<Scratch> scratch_;     // [0] this thread's, then one per worker
  std::string gathered_;             // a run of sections, where its slots are not adjacent
  int taken_ = 0;                    // sections handed over, by the taking thread only

  // With workers: section k's bytes in slot k, `slot_` bytes from the
  // start of the table's one buffer.
  std::unique_ptr<char[]> slots_;
  std::vector<std::size_t> lengths_;  // each slot's bytes, set before it is marked ready
  std::atomic<int> next_{0};          // the next section to begin
  std::atomic<bool> stopping_{false};
  std::mutex mutex_;
  std::condition_variable finished_;
  std::vector<char> ready_;  // per section, guarded by mutex_
  int awaited_ = -1;         // the section take() waits for, guarded by mutex_
  HelperThreads workers_;
};

}  // namespace houses::latsheet
