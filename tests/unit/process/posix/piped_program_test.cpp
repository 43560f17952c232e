// Another program run with pipes: its input given whole (more than a pipe
// holds, while it writes as much back), both outputs read back, its status
// or signal, and a program that stops reading neither blocks the caller nor
// ends it by SIGPIPE, whose default action this test program keeps.
#include "process/piped_program.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace houses {
namespace {

TEST(PipedProgram, InputOutputsAndHowItEnded) {
  std::string big;
  for (int i = 0; i < 40000; ++i) big += "wiersz " + std::to_string(i) + "\n";  // ~500 KB
  const struct {
    const char* name;
    const char* script;
    std::string input;
    int exit_status, signal;
    std::string out, err;
  } cases[] = {
      {"copies both ways", "cat; echo gotowe >&2", big, 0, 0, big, "gotowe\n"},
      {"its status", "cat >/dev/null; printf 'x'; exit 7", "abc", 7, 0, "x", ""},
      {"stops reading", "head -c 3; exit 0", big, 0, 0, "wie", ""},
      {"reads nothing", "exit 4", big, 4, 0, "", ""},
      {"no input", "wc -c", "", 0, 0, "0\n", ""},
      {"a signal", "kill -TERM $$", big, -1, SIGTERM, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string> args = {"-c", c.script};
    const PipedRun run = run_piped("/bin/sh", args, c.input);
    EXPECT_EQ(run.start_error, 0);
    EXPECT_EQ(run.exit_status, c.exit_status);
    EXPECT_EQ(run.signal, c.signal);
    EXPECT_TRUE(run.out == c.out) << run.out.size() << " bytes out";
    EXPECT_EQ(run.err, c.err);
  }
  sigset_t pending;
  sigpending(&pending);
  EXPECT_EQ(sigismember(&pending, SIGPIPE), 0) << "a SIGPIPE left for the caller";
}

TEST(PipedProgram, NotStarted) {
  EXPECT_EQ(run_piped("/nonexistent/program", {}, "x").start_error, ENOENT);
  const std::filesystem::path script = ::testing::TempDir() + "piped_program_not_executable";
  std::ofstream(script) << "#!/bin/sh\nexit 0\n";
  std::filesystem::permissions(
      script, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_EQ(run_piped(script, {}, "x").start_error, EACCES);
  std::filesystem::remove(script);
}

}  // namespace
}  // namespace houses
