// A system that starts only some of the threads asked for (here: an address
// space too small for every stack): those that start do their share, and
// the table is whole, the same bytes as computed alone.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <string>

#include "latsheet/options.h"
#include "latsheet/table_run.h"
#include "process/helper_thread.h"

namespace houses::latsheet {
namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;  // their shadow memory needs an address space without limit
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// The child's ways out.
constexpr int kWhole = 0, kNotWhole = 1, kNoLimit = 3;

// Lets the process map `room` bytes more than it has mapped now.
void limit_address_space(std::size_t room) {
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0;
  statm >> pages;
  const rlimit limit{pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) + room, RLIM_INFINITY};
  setrlimit(RLIMIT_AS, &limit);
}

[[noreturn]] void run_short_of_threads() {
  Options options;
  StringSink alone;
  if (!write_table(options, alone, nullptr, 1)) std::_Exit(kNotWhole);
  StringSink threaded;
  threaded.text.reserve(alone.text.size());
  // Room for the table's buffers and a few stacks, not for 15 of them.
  limit_address_space(std::size_t{8} << 20);
  const bool whole = write_table(options, threaded, nullptr, 15) && threaded.text == alone.text;
  std::atomic<int> ran{0};
  HelperThreads threads(
      64, [&ran](int) { ++ran; }, false);
  const int started = threads.started();
  threads.join();
  // A system that keeps no such limit (an emulator) started them all.
  if (started == 64) std::_Exit(kNoLimit);
  std::_Exit(whole && started > 0 && ran == started ? kWhole : kNotWhole);
}

TEST(TableThreads, SomeThreadsRefused) {
  if (kSanitized) GTEST_SKIP() << "a sanitizer's shadow memory takes no limit";
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) run_short_of_threads();
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == kNoLimit) GTEST_SKIP() << "the address space takes no limit here";
  EXPECT_EQ(WEXITSTATUS(status), kWhole);
}

}  // namespace
}  // namespace houses::latsheet
