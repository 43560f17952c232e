// The progress lines of a table run: "\nOblicza dla czasu gwiazdowego  21
// stopni." as each section begins (runs other than the default one also
// count the sections, and give "stopień" and "stopnie" where Polish wants
// them). On a terminal each line appears as its section
// begins, written by a thread of its own so that a slow terminal never holds
// back the computation; otherwise the lines go out in one write at the end
// of the run. The bytes are the same either way.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>

#include "console/console.h"
#include "latsheet/grid.h"
#include "process/helper_thread.h"

namespace houses::latsheet {

class ProgressLines {
 public:
  ProgressLines(Console& console, const Grid& grid, bool default_run);
  ~ProgressLines();
  ProgressLines(const ProgressLines&) = delete;
  ProgressLines& operator=(const ProgressLines&) = delete;

  // Section `index` (0-based, in the grid's order) has begun, and so have
  // all before it. From any thread.
  void section_begun(int index);

  // Shows the lines of every section begun that are not shown yet, and
  // returns when they have been written.
  void finish();

 private:
  std::string line(int index) const;
  void show_as_begun();

  Console& console_;
  const Grid grid_;
  const bool default_run_;
  const bool on_terminal_;
  std::mutex mutex_;
  std::condition_variable changed_;
  int begun_ = 0;  // sections begun, guarded by mutex_
  bool finishing_ = false;
  int shown_ = 0;  // lines shown, by the terminal thread or by finish()
  HelperThreads thread_;
};

}  // namespace houses::latsheet
