// The clean-up chain: what runs, in which order, and when nothing may run.
#include "process/cleanup.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <string>
#include <vector>

namespace houses::cleanup {
namespace {

// Shared by the tests that register note: each action run adds its own character, so the string
// shows both order and number of runs. Each of them clears it first.
std::string ran;

void note(void* arg) { ran += *static_cast<const char*>(arg); }

TEST(CleanupChain, RunsEveryActionOnceLatestFirst) {
  // Static, because a failed ASSERT leaves the test early with the actions still registered, and
  // their pointers must then stay valid.
  static const char a = 'a', b = 'b', c = 'c';
  ran.clear();
  const int first = add(note, const_cast<char*>(&a));
  const int second = add(note, const_cast<char*>(&b));
  const int third = add(note, const_cast<char*>(&c));
  ASSERT_GE(first, 0);
  ASSERT_GE(second, 0);
  ASSERT_GE(third, 0);
  // Taking out the middle one leaves a and c, which run latest first as "ca".
  remove(second);
  run_all();
  EXPECT_EQ(ran, "ca");
  run_all();  // each action was taken off before it ran
  EXPECT_EQ(ran, "ca");
  remove(first);  // already gone, and -1: both ignored
  remove(-1);
}

TEST(CleanupChain, HoldsItsCapacityAndSaysWhenFull) {
  static const char x = 'x';
  ran.clear();
  std::vector<int> handles;
  for (int k = 0; k < kCapacity; ++k) handles.push_back(add(note, const_cast<char*>(&x)));
  for (int handle : handles) EXPECT_GE(handle, 0);
  EXPECT_EQ(add(note, const_cast<char*>(&x)), -1);
  // One slot freed and one filled again makes kCapacity actions, the length checked at the end.
  remove(handles.back());
  EXPECT_GE(add(note, const_cast<char*>(&x)), 0) << "a freed slot is used again";
  run_all();
  EXPECT_EQ(ran, std::string(kCapacity, 'x'));
}

bool blocked(int sig) {
  sigset_t mask;
  // With a null set nothing is blocked; the call only reads the current mask.
  sigprocmask(SIG_BLOCK, nullptr, &mask);
  return sigismember(&mask, sig) == 1;
}

TEST(CleanupChain, CriticalHoldsSignalsBackUntilTheOutermostEnds) {
  ASSERT_FALSE(blocked(SIGTERM));
  {
    Critical outer;
    EXPECT_TRUE(blocked(SIGTERM));
    EXPECT_TRUE(blocked(SIGINT));
    EXPECT_TRUE(blocked(SIGTSTP));
    EXPECT_FALSE(blocked(SIGTTOU)) << "a background program must still stop at tcsetattr";
    {
      Critical inner;
      EXPECT_TRUE(blocked(SIGTERM));
    }
    EXPECT_TRUE(blocked(SIGTERM)) << "still inside the outer section";
  }
  EXPECT_FALSE(blocked(SIGTERM));
}

}  // namespace
}  // namespace houses::cleanup
