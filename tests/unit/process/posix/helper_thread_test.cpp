// Helper threads leave every signal sent to the process to the main thread,
// and each has a stack of its own.
#include "process/helper_thread.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <string.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <thread>

namespace houses {
namespace {

TEST(HelperThread, BlocksEverySignalButItsOwnFaults) {
  sigset_t mask;
  HelperThreads(
      1, [&mask](int) { pthread_sigmask(SIG_BLOCK, nullptr, &mask); }, false)
      .join();
  for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGALRM, SIGXCPU, SIGXFSZ, SIGVTALRM,
                  SIGPROF, SIGIO, SIGPWR, SIGTSTP, SIGCONT, SIGWINCH, SIGRTMIN, SIGRTMAX}) {
    EXPECT_EQ(sigismember(&mask, sig), 1) << strsignal(sig);
  }
  for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS}) {
    EXPECT_EQ(sigismember(&mask, sig), 0) << strsignal(sig);
  }
  sigset_t mine;
  pthread_sigmask(SIG_BLOCK, nullptr, &mine);
  EXPECT_EQ(sigismember(&mine, SIGTERM), 0) << "the caller's own mask is as it was";
}

// Every thread fills 128 KiB of its stack and keeps it until all have
// filled theirs: stacks that overlapped, or ran into one another, would show
// another thread's bytes.
TEST(HelperThread, StacksOfTheirOwn) {
  constexpr int kThreads = 6;
  std::atomic<int> filled{0};
  std::atomic<int> expected{-1};
  std::array<std::atomic<bool>, kThreads> kept{};
  HelperThreads threads(
      kThreads,
      [&](int k) {
        volatile unsigned char bytes[1 << 17];
        for (std::size_t i = 0; i < sizeof bytes; ++i) bytes[i] = static_cast<unsigned char>(k + 1);
        ++filled;
        while (expected.load() < 0 || filled.load() < expected.load()) std::this_thread::yield();
        kept[static_cast<std::size_t>(k)] =
            std::all_of(bytes, bytes + sizeof bytes, [k](unsigned char b) { return b == k + 1; });
      },
      false);
  expected = threads.started();
  threads.join();
  ASSERT_EQ(expected.load(), kThreads);
  for (int k = 0; k < kThreads; ++k)
    EXPECT_TRUE(kept[static_cast<std::size_t>(k)]) << "thread " << k;
}

}  // namespace
}  // namespace houses
