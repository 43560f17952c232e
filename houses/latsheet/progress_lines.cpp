/*
 * Shows a line for each section that the computation reports as begun. section_begun() only raises
 * a count under the mutex; on a terminal a helper thread wakes and writes the lines up to that
 * count, otherwise finish() writes them together. finish() lets the thread end after the lines
 * begun so far, so it belongs after the last section_begun().
 */
#include "latsheet/progress_lines.h"

#include <algorithm>
#include <string_view>

#include "process/helper_thread.h"

namespace houses::latsheet {
namespace {

std::string right_aligned(int value, std::size_t width) {
  std::string number = std::to_string(value);
  return std::string(width > number.size() ? width - number.size() : 0, ' ') + number;
}

// "stopień", "stopnie" or "stopni", as the Polish count `n` takes it:
// 1 stopień, 2 stopnie, 5 stopni, 12 stopni, 22 stopnie.
std::string_view degrees_word(int n) {
  const int units = n % 10;
  const int tens = n % 100;
  if (n == 1) return "stopień";
  // The teens are the exception: 112 ends in 2 but takes "stopni".
  if (units >= 2 && units <= 4 && (tens < 12 || tens > 14)) return "stopnie";
  return "stopni";
}

}  // namespace

ProgressLines::ProgressLines(Console& console, const Grid& grid, bool default_run)
    : console_(console),
      grid_(grid),
      default_run_(default_run),
      on_terminal_(console.output_is_terminal()) {
  if (!on_terminal_) return;
  // Without a thread of their own (the system would not start one) the
  // lines are shown by finish().
  thread_ = HelperThreads(
      1, [this](int) { show_as_begun(); }, false);
}

ProgressLines::~ProgressLines() { finish(); }

std::string ProgressLines::line(int index) const {
  // The default run keeps the words it always had ("1 stopni").
  const int ramc = grid_.ramc.at(index);
  std::string text = "\nOblicza dla czasu gwiazdowego " + right_aligned(ramc, 3) + " " +
                     std::string(default_run_ ? "stopni" : degrees_word(ramc));
  if (!default_run_) {
    const std::string count = std::to_string(grid_.ramc.count());
    text += " (sekcja " + right_aligned(index + 1, count.size()) + " z " + count + ")";
  }
  return text + ".";
}

void ProgressLines::section_begun(int index) {
  const int begun = std::min(index + 1, grid_.ramc.count());
  std::lock_guard lock(mutex_);
  // Reports may arrive out of order: index 3 after index 5 gives 4 against 6 and changes nothing.
  if (begun <= begun_) return;
  begun_ = begun;
  if (on_terminal_) changed_.notify_one();
}

void ProgressLines::show_as_begun() {
  for (;;) {
    int begun;
    bool finishing;
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [this] { return begun_ > shown_ || finishing_; });
      begun = begun_;
      finishing = finishing_;
    }
    // Written without the lock, so that section_begun() need not wait for the console.
    for (; shown_ < begun; ++shown_) console_.show(line(shown_));
    // Both values were copied under one lock, so every section begun before finishing_ was set has
    // its line by now.
    if (finishing) return;
  }
}

void ProgressLines::finish() {
  // Off a terminal, or when no thread could be started, the lines are gathered and written below.
  if (thread_.started() > 0) {
    {
      std::lock_guard lock(mutex_);
      finishing_ = true;
    }
    changed_.notify_one();
    thread_.join();
    return;
  }
  std::string lines;
  {
    std::lock_guard lock(mutex_);
    for (; shown_ < begun_; ++shown_) lines += line(shown_);
  }
  if (!lines.empty()) console_.show(lines);
}

}  // namespace houses::latsheet
