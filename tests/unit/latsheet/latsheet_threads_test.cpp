// The table computed on worker threads: the same bytes for any number of
// threads as one section after another with the one-call division, every
// section computed once, and a sink that fails stops the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "latsheet/options.h"
#include "latsheet/section.h"
#include "latsheet/table_format.h"
#include "latsheet/table_run.h"

namespace houses::latsheet {
namespace {

// The table as the plain steps give it: each section divided row by row.
std::string one_after_another(const Options& options) {
  std::string out;
  append_table_start(out, options.format, options.grid);
  Section section;
  for (int k = 0; k < options.grid.ramc.count(); ++k) {
    compute_section(options.grid, static_cast<std::int16_t>(options.grid.ramc.at(k)), section);
    append_table_section(out, options.format, section, k == 0);
  }
  append_table_end(out, options.format);
  return out;
}

TEST(TableThreads, SameBytesWhateverTheThreads) {
  Options wide;
  wide.grid.ramc = {0, 359, 7};
  wide.grid.latitude = {-89, 89, 11};
  for (const Options& grid : {Options(), wide}) {
    for (Format format : {Format::kText, Format::kCsv, Format::kJson}) {
      Options options = grid;
      options.format = format;
      const std::string expected = one_after_another(options);
      if (format == Format::kText && options.grid == default_grid()) {
        ASSERT_EQ(expected.size(), 1352520u);
      }
      for (int threads : {1, 2, 3, 15, 64}) {
        StringSink sink;
        ASSERT_TRUE(write_table(options, sink, nullptr, threads));
        ASSERT_EQ(sink.text, expected)
            << "format " << static_cast<int>(format) << ", " << threads << " threads";
      }
    }
  }
}

TEST(TableThreads, EverySectionBegunOnce) {
  Options options;
  options.grid.latitude = {0, 2, 1};
  for (int threads : {1, 4, 15}) {
    std::mutex mutex;
    std::vector<int> begun;
    StringSink sink;
    ASSERT_TRUE(write_table(
        options, sink,
        [&](int index) {
          std::lock_guard lock(mutex);
          begun.push_back(index);
        },
        threads));
    std::vector<int> sorted = begun;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(sorted.size(), 360u) << threads << " threads";
    for (int k = 0; k < 360; ++k) ASSERT_EQ(sorted[k], k) << threads << " threads";
    if (threads == 1) {
      EXPECT_EQ(begun, sorted) << "one thread begins them in order";
    }
  }
}

// Takes `room` bytes, then fails.
class FullSink final : public ByteSink {
 public:
  explicit FullSink(std::size_t room) : room_(room) {}
  bool write(std::string_view bytes) override {
    if (bytes.size() > room_) return false;
    room_ -= bytes.size();
    ++writes;
    return true;
  }
  int writes = 0;

 private:
  std::size_t room_;
};

TEST(TableThreads, FailedSinkStopsTheRun) {
  for (int threads : {1, 15}) {
    FullSink sink(300000);
    EXPECT_FALSE(write_table(Options(), sink, nullptr, threads));
    EXPECT_EQ(sink.writes, 1) << "one large write of 2^18 bytes fits, the next does not";
  }
}

}  // namespace
}  // namespace houses::latsheet
