// Helper threads leave every signal sent to the process to the main thread.
#include "process/helper_thread.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <string.h>

namespace houses {
namespace {

TEST(HelperThread, BlocksEverySignalButItsOwnFaults) {
  sigset_t mask;
  start_helper_thread([&mask] { pthread_sigmask(SIG_BLOCK, nullptr, &mask); }, false).join();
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

}  // namespace
}  // namespace houses
