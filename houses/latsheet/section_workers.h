// The sections of a table computed and formatted on worker threads, and
// handed over in the grid's order as they are finished.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/house_division.h"
#include "latsheet/grid.h"
#include "latsheet/section.h"
#include "latsheet/table_format.h"

namespace houses::latsheet {

// Called with a section's index as its computation begins (on the thread
// that computes it; the indices begin in increasing order).
using SectionBegun = std::function<void(int index)>;

class SectionWorkers {
 public:
  // `threads` workers; with 1 or fewer, take() computes each section itself.
  SectionWorkers(const Grid& grid, Format format, int threads, SectionBegun begun);
  ~SectionWorkers();  // stops the workers and waits for them
  SectionWorkers(const SectionWorkers&) = delete;
  SectionWorkers& operator=(const SectionWorkers&) = delete;

  bool all_taken() const { return taken_ == count_; }
  // Appends the bytes of the next section, in the grid's order, waiting for
  // them if need be. Only call it while not all_taken().
  void take(std::string& out);
  // Appends the bytes of the sections after it that are finished already,
  // without waiting, until `out` holds `limit` bytes or more.
  void take_finished(std::string& out, std::size_t limit);

 private:
  void compute(int index, Section& section, std::string& bytes) const;
  void work(Section& section);
  void stop();

  const Grid grid_;
  const Format format_;
  const int count_;
  const SectionBegun begun_;
  std::vector<LatitudeTerms> rows_;  // the latitude terms of every row, once for the run
  std::atomic<int> next_{0};         // the next section to begin
  std::atomic<bool> stopping_{false};
  int taken_ = 0;  // sections handed over, by the taking thread only

  std::mutex mutex_;
  std::condition_variable finished_;
  std::vector<std::string> bytes_;  // per section, guarded by mutex_ until ready_
  std::vector<char> ready_;
  std::vector<Section> sections_;  // one per worker
  Section own_section_;            // take()'s, without workers
  std::vector<std::thread> workers_;
};

}  // namespace houses::latsheet
