#include "latsheet/section_workers.h"

#include <system_error>
#include <utility>

#include "latsheet/section.h"
#include "process/helper_thread.h"

namespace houses::latsheet {

SectionWorkers::SectionWorkers(const Grid& grid, Format format, int threads, SectionBegun begun)
    : grid_(grid),
      format_(format),
      count_(grid.ramc.count()),
      begun_(std::move(begun)),
      rows_(row_terms(grid)),
      bytes_(static_cast<std::size_t>(count_)),
      ready_(static_cast<std::size_t>(count_), 0) {
  if (threads <= 1) return;
  // Every buffer is taken here, by the thread that frees it again, so that
  // the workers never allocate (no memory pool of their own for each).
  const std::size_t section_bytes = section_size_bound(format, grid.latitude.count());
  for (std::string& bytes : bytes_) bytes.reserve(section_bytes);
  const int workers = std::min(threads, count_);
  sections_.resize(static_cast<std::size_t>(workers));
  for (Section& section : sections_) section.rows.resize(rows_.size());
  for (int t = 0; t < workers; ++t) {
    // A system that will not start another thread (a memory or process
    // limit) leaves the work to those that started, or to take() alone.
    try {
      workers_.push_back(
          start_helper_thread([this, t] { work(sections_[static_cast<std::size_t>(t)]); }, true));
    } catch (const std::system_error&) {
      break;
    }
  }
}

SectionWorkers::~SectionWorkers() { stop(); }

void SectionWorkers::stop() {
  stopping_.store(true);
  for (std::thread& worker : workers_) worker.join();
  workers_.clear();
}

void SectionWorkers::compute(int index, Section& section, std::string& bytes) const {
  if (begun_) begun_(index);
  compute_section(grid_, rows_, static_cast<std::int16_t>(grid_.ramc.at(index)), section);
  append_table_section(bytes, format_, section, index == 0);
}

void SectionWorkers::work(Section& section) {
  while (!stopping_.load(std::memory_order_relaxed)) {
    const int index = next_.fetch_add(1);
    if (index >= count_) return;
    // Section `index` is this worker's alone until it is marked ready.
    compute(index, section, bytes_[static_cast<std::size_t>(index)]);
    {
      std::lock_guard lock(mutex_);
      ready_[static_cast<std::size_t>(index)] = 1;
    }
    finished_.notify_one();
  }
}

void SectionWorkers::take(std::string& out) {
  const auto index = static_cast<std::size_t>(taken_++);
  if (workers_.empty()) {
    compute(static_cast<int>(index), own_section_, out);
    return;
  }
  std::unique_lock lock(mutex_);
  finished_.wait(lock, [&] { return ready_[index] != 0; });
  out += bytes_[index];
  std::string().swap(bytes_[index]);
}

void SectionWorkers::take_finished(std::string& out, std::size_t limit) {
  if (workers_.empty()) return;
  std::lock_guard lock(mutex_);
  while (out.size() < limit && taken_ < count_ && ready_[static_cast<std::size_t>(taken_)] != 0) {
    const auto index = static_cast<std::size_t>(taken_++);
    out += bytes_[index];
    std::string().swap(bytes_[index]);
  }
}

}  // namespace houses::latsheet
