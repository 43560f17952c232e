#include "latsheet/section_workers.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "latsheet/section.h"
#include "process/memory_pages.h"

namespace houses::latsheet {
namespace {

// A thread pays for itself only with enough work to do: starting one (its
// stack, and the code and tables brought to a core of its own) costs about
// what computing four or five sections does, so no thread is started for
// fewer than this many sections, three times that cost or more: the threads
// still shorten the run, however many processors there are, while what they
// add to the work stays a fraction of it.
constexpr int kSectionsPerThread = 16;

// The sections a worker finishes, at most, while the last ones are started.
constexpr std::size_t kFirstSectionsEach = 4;

}  // namespace

SectionWorkers::SectionWorkers(const Grid& grid, Format format, int threads, SectionBegun begun,
                               std::size_t run_bytes)
    : grid_(grid),
      format_(format),
      count_(grid.ramc.count()),
      begun_(std::move(begun)),
      run_bytes_(run_bytes),
      slot_(section_size_bound(format, grid.latitude.count())),
      rows_(row_terms(grid)) {
  const int wanted = std::min(threads, std::max(1, count_ / kSectionsPerThread));
  // Everything the threads write to is taken here, before they start, so
  // that none of them allocates, and no thread changes the process's memory
  // map while the others work in it.
  scratch_.resize(static_cast<std::size_t>(std::max(wanted, 1)));
  for (Scratch& scratch : scratch_) {
    scratch.section.rows.resize(rows_.size());
    scratch.bytes.reserve(slot_);
  }
  gathered_.reserve(run_bytes_ + slot_);
  if (wanted <= 1) return;
  const auto count = static_cast<std::size_t>(count_);
  slots_.reset(new char[count * slot_]);
  lengths_.resize(count);
  ready_.assign(count, 0);
  // Where every byte of the slots is written (the text, whose sections
  // take their bound exactly), their pages are mapped by this thread, so
  // that the workers need not fault them in themselves, each waiting for
  // the others (a stretch of pages shares one lock): those of the sections
  // the workers finish while this thread is still starting them (a few
  // each) before, the rest afterwards, from the first on, which keeps ahead
  // of them. The other forms leave the ends of their slots unused, and a
  // request for every page would take longer than the workers take to fill
  // them.
  const bool filled = known_table_size(format_, grid_) != 0;
  const std::size_t early =
      std::min(count, kFirstSectionsEach * static_cast<std::size_t>(wanted)) * slot_;
  if (filled) map_pages_ahead(slots_.get(), early);
  // A system that will not start as many threads (a memory or process
  // limit) leaves the work to those that started, or to take() alone.
  workers_ = HelperThreads(
      wanted - 1, [this](int k) { work(scratch_[static_cast<std::size_t>(k) + 1]); }, true);
  if (filled) map_pages_ahead(slots_.get() + early, count * slot_ - early);
}

SectionWorkers::~SectionWorkers() {
  stopping_.store(true);
  workers_.join();
}

void SectionWorkers::compute(int index, Scratch& scratch, std::string& bytes) const {
  if (begun_) begun_(index);
  compute_section(grid_, rows_, static_cast<std::int16_t>(grid_.ramc.at(index)), scratch.section);
  append_table_section(bytes, format_, scratch.section, index == 0);
}

bool SectionWorkers::compute_next(Scratch& scratch) {
  const int index = next_.fetch_add(1);
  if (index >= count_) return false;
  // Section `index` and its slot are this thread's alone until it is marked
  // ready.
  scratch.bytes.clear();
  compute(index, scratch, scratch.bytes);
  std::memcpy(slot(index), scratch.bytes.data(), scratch.bytes.size());
  const auto k = static_cast<std::size_t>(index);
  lengths_[k] = scratch.bytes.size();
  bool awaited;
  {
    std::lock_guard lock(mutex_);
    ready_[k] = 1;
    awaited = awaited_ == index;
  }
  // Only the section take() waits for wakes it.
  if (awaited) finished_.notify_one();
  return true;
}

void SectionWorkers::work(Scratch& scratch) {
  while (!stopping_.load(std::memory_order_relaxed) && compute_next(scratch)) {
  }
}

std::string_view SectionWorkers::take() {
  if (!slots_) return take_alone();
  const int first = taken_;
  std::size_t bytes = 0;
  bool adjacent = true;  // each section so far filled its slot: the run is one piece
  std::unique_lock lock(mutex_);
  while (taken_ < count_ && bytes < run_bytes_) {
    const auto k = static_cast<std::size_t>(taken_);
    if (ready_[k] != 0) {
      adjacent = adjacent && bytes == static_cast<std::size_t>(taken_ - first) * slot_;
      bytes += lengths_[k];
      ++taken_;
      continue;
    }
    lock.unlock();
    const bool computed = compute_next(scratch_[0]);
    lock.lock();
    if (computed) continue;
    // Every section is begun: wait for this one.
    awaited_ = taken_;
    finished_.wait(lock, [&] { return ready_[k] != 0; });
    awaited_ = -1;
  }
  lock.unlock();
  if (adjacent) return {slot(first), bytes};
  gathered_.clear();
  for (int index = first; index < taken_; ++index) {
    gathered_.append(slot(index), lengths_[static_cast<std::size_t>(index)]);
  }
  return gathered_;
}

std::string_view SectionWorkers::take_alone() {
  gathered_.clear();
  while (taken_ < count_ && gathered_.size() < run_bytes_) {
    compute(taken_, scratch_[0], gathered_);
    ++taken_;
  }
  return gathered_;
}

}  // namespace houses::latsheet
